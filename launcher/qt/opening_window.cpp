/*
 * Builds the launcher's window and connects it to the OpeningForm that the base class keeps. The
 * module buttons, the logo and the menu call the form's handlers through Run(), while bindings
 * bring the form's flags, label and timers to the widgets. The e-MEC editor is created once with
 * the window and shares the form's settings and campus table. The hooks given to AttachForm handle
 * showing, closing and opening a file.
 */
#include "launcher/qt/opening_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "common/qt/help_window.h"
#include "common/qt/page_widgets.h"

// The pictures are compiled into a static library; the linker keeps them only when asked to.
static void InitLauncherResources() { Q_INIT_RESOURCE(launcher); }

namespace quiralto::launcher {

namespace {

// These three arrays and kModules are read with the same index, so they must keep the order of
// ModuleIndex: student, course, teacher, laboratory.
constexpr std::array<const char*, kModuleCount> kPictures{":/launcher/aluno.png", ":/launcher/curso.png",
                                                          ":/launcher/docente.png", ":/launcher/laboratorio.png"};
constexpr std::array<const char*, kModuleCount> kButtonNames{"BtAluno", "BtCurso", "BtDocente", "BtLab"};
constexpr std::array<void (OpeningForm::*)(), kModuleCount> kHandlers{
    &OpeningForm::BtAlunoClick, &OpeningForm::BtCursoClick, &OpeningForm::BtDocenteClick, &OpeningForm::BtLabClick};

}  // namespace

// The desktop platform, and with it the search for the install folder, is needed only when the
// caller passes none. The qtPlatform_ member is declared before form_, so it exists when the form
// takes its reference.
OpeningWindow::OpeningWindow(WebAddresses web, UiPort* ui, const PlatformFolders* folders, LauncherPlatform* platform,
                             QWidget* parent)
    : ModuleWindow(ui, folders, parent),
      qtPlatform_(platform ? nullptr : std::make_unique<QtLauncherPlatform>(FindInstallFolder())),
      form_(MakeForm<OpeningForm>(Ui(), Folders(), platform ? *platform : *qtPlatform_, std::move(web))) {
    // Has to come before the first ":/launcher/" picture is loaded below. The helper stands
    // outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
    InitLauncherResources();
    setWindowTitle(QString::fromUtf8(kCaption.data(), static_cast<qsizetype>(kCaption.size())));
    // Only the close button on the title bar: the window keeps its designed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(":/launcher/logo.png"));
    setCentralWidget(BuildCentre());
    BuildMenu();
    // The size is fixed first because the centring below uses size().
    setFixedSize(338, 258);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));

    Bind().Timer(form_.update.Timer1, Run());
    Bind().Timer(form_.update.TimerVersao, Run());

    // The editor holds references to Shared and Campi, so it sees what FormShow loads into them
    // later. With desktop dialogs it gets no port and makes its own, centred over itself.
    editor_ = new EmecEditorWindow(form_.Shared, form_.Campi, DesktopDialogs() ? nullptr : &Ui(), this);
    // exec() blocks until the dialog closes, which MenuCursoEmecClick needs in order to save the
    // settings afterwards.
    form_.ShowEmecEditor = [this] { editor_->exec(); };
    qt::AddHelpKey(editor_, Ui(), Folders(), "quiralto.md", [] { return QString("Janela Cursos e-MEC"); });
    AttachForm({.show = [this] { form_.FormShow(); },
                .close =
                    [this] {
                        form_.FormClose();
                        // True even when the settings could not be saved, since FormClose only
                        // reports that.
                        return true;
                    },
                .openFile = [this](const std::string& path) { form_.OpenGivenFile(path); }});
}

OpeningWindow::~OpeningWindow() {
    // It unsubscribes from the form's models: it goes before the form.
    delete editor_;
}

QWidget* OpeningWindow::BuildCentre() {
    auto* centre = new QWidget(this);
    auto* layout = new QGridLayout(centre);
    layout->setContentsMargins(10, 8, 10, 6);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(6);
    for (int m = 0; m < kModuleCount; ++m) {
        // Passing data() without a length works because the captions are views of whole string
        // literals, which end in a zero. The handler is copied into the lambda, so each button
        // keeps its own.
        QPushButton* button = qt::NewButton(
            {kButtonNames[m], kModules[m].caption.data(), [this, handler = kHandlers[m]] { (form_.*handler)(); }},
            Run());
        button->setIcon(QIcon(kPictures[m]));
        button->setIconSize({28, 28});
        button->setMinimumHeight(40);
        // Disabled until FormShow finds the module's program file and sets the flag bound below.
        button->setEnabled(false);
        Bind().Enabled(form_.ModuleEnabled[m], button);
        layout->addWidget(button, m, 0);
        buttons_[m] = button;
    }

    logo_ = new QLabel(centre);
    logo_->setPixmap(QPixmap(":/launcher/logo.png"));
    logo_->setScaledContents(true);
    logo_->setFixedSize(120, 120);
    // Without an institution page the logo is only a picture: no hand cursor and no event filter.
    if (!form_.web.institutionPage.empty()) {
        logo_->setCursor(Qt::PointingHandCursor);
        logo_->installEventFilter(this);
    }
    // The logo spans the rows of all the module buttons; the institution's label takes the row
    // below across both columns, and that row absorbs spare height.
    layout->addWidget(logo_, 0, 1, kModuleCount, 1, Qt::AlignCenter);

    lb_ = new QLabel(centre);
    lb_->setWordWrap(true);
    lb_->setAlignment(Qt::AlignCenter);
    Bind().Label(form_.LB, lb_);
    layout->addWidget(lb_, kModuleCount, 0, 1, 2);
    layout->setRowStretch(kModuleCount, 1);
    return centre;
}

void OpeningWindow::BuildMenu() {
    QMenu* start = menuBar()->addMenu("Inicialização");
    connect(start->addAction("Cursos e-MEC"), &QAction::triggered, this,
            [this] { Run().Run([this] { form_.MenuCursoEmecClick(); }); });
    connect(start->addAction("Fechar"), &QAction::triggered, this, &QWidget::close);
    qt::AddHelpMenu(this, Ui(), Folders(), {"Quiralto", "quiralto.md", {}, {}},
                    [this] { Run().Run([this] { form_.MenuSobreClick(); }); });
}

bool OpeningWindow::eventFilter(QObject* watched, QEvent* event) {
    // QLabel has no click signal, so a mouse release on the logo counts as one. True stops the
    // event here.
    if (watched == logo_ && event->type() == QEvent::MouseButtonRelease) {
        Run().Run([this] { form_.Image1Click(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quiralto::launcher
