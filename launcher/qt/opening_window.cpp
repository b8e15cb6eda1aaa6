#include "launcher/qt/opening_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

// The pictures are compiled into a static library; the linker keeps them only when asked to.
static void InitLauncherResources() { Q_INIT_RESOURCE(launcher); }

namespace quiralto::launcher {

namespace {

constexpr std::array<const char*, kModuleCount> kPictures{
    ":/launcher/aluno.png", ":/launcher/curso.png", ":/launcher/docente.png", ":/launcher/laboratorio.png"};
constexpr std::array<void (OpeningForm::*)(), kModuleCount> kHandlers{
    &OpeningForm::BtAlunoClick, &OpeningForm::BtCursoClick, &OpeningForm::BtDocenteClick, &OpeningForm::BtLabClick};

}  // namespace

OpeningWindow::OpeningWindow(WebAddresses web, UiPort* ui, const PlatformFolders* folders, LauncherPlatform* platform,
                             QWidget* parent)
    : QMainWindow(parent) {
    InitLauncherResources();
    if (!ui) {
        qtUi_ = std::make_unique<qt::QtUiPort>(this);
        ui = qtUi_.get();
    }
    if (!folders) {
        qtFolders_ = std::make_unique<qt::QtPlatformFolders>();
        folders = qtFolders_.get();
    }
    if (!platform) {
        qtPlatform_ = std::make_unique<QtLauncherPlatform>(FindInstallFolder());
        platform = qtPlatform_.get();
    }
    form_ = std::make_unique<OpeningForm>(*ui, *folders, *platform, std::move(web));
    bindings_ = new qt::Bindings(this);
    run_ = std::make_unique<qt::HandlerRunner>(*bindings_, *ui);
    if (qtUi_) qtUi_->BeforeEvents = [this] { bindings_->Flush(); };

    setWindowTitle(QString::fromUtf8(kCaption.data(), static_cast<qsizetype>(kCaption.size())));
    // Only the close button on the title bar: the window keeps its designed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(":/launcher/logo.png"));
    setCentralWidget(BuildCentre());
    BuildMenu();
    setFixedSize(338, 258);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));

    bindings_->Timer(form_->update.Timer1, *run_);
    bindings_->Timer(form_->update.TimerVersao, *run_);

    editor_ = new EmecEditorWindow(form_->Shared, form_->Campi, qtUi_ ? nullptr : ui, this);
    form_->ShowEmecEditor = [this] { editor_->exec(); };
}

OpeningWindow::~OpeningWindow() {
    // Both unsubscribe from the form's models: they go before the form.
    delete editor_;
    delete bindings_;
}

QWidget* OpeningWindow::BuildCentre() {
    auto* centre = new QWidget(this);
    auto* layout = new QGridLayout(centre);
    layout->setContentsMargins(10, 8, 10, 6);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(6);
    for (int m = 0; m < kModuleCount; ++m) {
        const std::string_view caption = kModules[m].caption;
        auto* button = new QPushButton(QIcon(kPictures[m]), QString::fromUtf8(caption.data(), qsizetype(caption.size())),
                                       centre);
        button->setIconSize({28, 28});
        button->setMinimumHeight(40);
        button->setEnabled(false);
        bindings_->Enabled(form_->ModuleEnabled[m], button);
        run_->OnClick(button, [this, handler = kHandlers[m]] { (form_.get()->*handler)(); });
        layout->addWidget(button, m, 0);
        buttons_[m] = button;
    }

    logo_ = new QLabel(centre);
    logo_->setPixmap(QPixmap(":/launcher/logo.png"));
    logo_->setScaledContents(true);
    logo_->setFixedSize(120, 120);
    if (!form_->web.institutionPage.empty()) {
        logo_->setCursor(Qt::PointingHandCursor);
        logo_->installEventFilter(this);
    }
    layout->addWidget(logo_, 0, 1, kModuleCount, 1, Qt::AlignCenter);

    lb_ = new QLabel(centre);
    lb_->setWordWrap(true);
    lb_->setAlignment(Qt::AlignCenter);
    bindings_->Label(form_->LB, lb_);
    layout->addWidget(lb_, kModuleCount, 0, 1, 2);
    layout->setRowStretch(kModuleCount, 1);
    return centre;
}

void OpeningWindow::BuildMenu() {
    QMenu* start = menuBar()->addMenu("Inicialização");
    connect(start->addAction("Cursos e-MEC"), &QAction::triggered, this,
            [this] { run_->Run([this] { form_->MenuCursoEmecClick(); }); });
    connect(start->addAction("Fechar"), &QAction::triggered, this, &QWidget::close);
    QMenu* help = menuBar()->addMenu("Ajuda");
    QAction* about = help->addAction("Sobre");
    connect(about, &QAction::triggered, this, [this] { run_->Run([this] { form_->MenuSobreClick(); }); });
}

void OpeningWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    run_->Run([this] { form_->FormShow(); });
}

void OpeningWindow::OpenGivenFile(const std::string& path) {
    run_->Run([this, path] { form_->OpenGivenFile(path); });
}

void OpeningWindow::closeEvent(QCloseEvent* event) {
    bool ran = run_->Run([this] { form_->FormClose(); });
    if (ran) event->accept();
    else event->ignore();
}

bool OpeningWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == logo_ && event->type() == QEvent::MouseButtonRelease) {
        run_->Run([this] { form_->Image1Click(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quiralto::launcher
