// What a save promises when things go wrong: never a half-written file,
// nothing left behind, nothing readable by others that the file itself did
// not allow; links written through; read-only files refused.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>

#include "common/file_io.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::TempFolder;
using Names = std::set<std::string>;

// Gives bare names, hidden ones and subfolders included, as a set, so a comparison does not depend
// on the order in which the system lists the folder. Because the tests compare the whole set, a
// temporary left behind fails them whatever its name is.
Names NamesIn(const std::string& folder) {
    Names names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Uses lstat, so a symbolic link would report its own mode and not that of its target. The mask
// 07777 drops the file type and keeps the permissions with the setuid, setgid and sticky bits. If
// lstat fails, the expectation is recorded and the result is 0, from the zeroed struct.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Modes of the files this process holds open in `folder` (unnamed temporaries included).
std::vector<mode_t> OpenFilesIn(const std::string& folder) {
    std::vector<mode_t> modes;
    // Each entry here is a link to one open descriptor. It is the way to find a file opened with
    // O_TMPFILE, which no listing of the folder shows.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string target = fs::read_symlink(entry.path(), ec).string();
        // The added slash keeps a sibling out: for /tmp/a, a file under /tmp/ab does not match.
        // Pipes and sockets have targets such as pipe:[123] and fail the same test. A link that
        // cannot be read is skipped too.
        if (ec || target.rfind(folder + "/", 0) != 0) continue;
        struct stat st {};
        // stat goes through the /proc link to the open file itself, so it works even when that
        // file has no name. S_ISREG leaves out open folders.
        if (::stat(entry.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) modes.push_back(st.st_mode & 07777);
    }
    return modes;
}

bool IsRoot() { return ::geteuid() == 0; }

// Whether the folder's file system has unnamed files: then nothing of a
// killed save can ever be left.
bool HasUnnamedFiles(const std::string& folder) {
    // O_TMPFILE takes the folder's path, not a file's, and the file it makes disappears when
    // closed because it was never linked to a name. Asking therefore changes nothing in the
    // folder, but it does need write access to it: any failure to open counts as no.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// An empty result means the save went through. Only FileError is turned into text; another
// exception escapes and fails the test that called.
std::string SaveError(const std::string& path, std::string_view bytes) {
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileError& e) {
        return e.what();
    }
    return {};
}

// A small file system of its own mounted on a folder, for a full disk or a
// read-only one; only root can mount.
class SmallDisk {
public:
    SmallDisk(const std::string& folder, const std::string& options) : folder_(folder) {
        fs::create_directories(folder);
        // The && stops before the shell command when the user is not root, so the folder is then
        // an ordinary one. Even root may be refused a mount, so a test that depends on the small
        // disk must ask Mounted() first.
        mounted_ =
            IsRoot() &&
            std::system(("mount -t tmpfs -o " + options + " quiralto-test " + folder + " 2>/dev/null").c_str()) == 0;
    }
    // The lazy unmount (-l) detaches the folder even if something on it is still open. Declare a
    // SmallDisk after the TempFolder that holds it: locals are destroyed in reverse order, so the
    // disk is detached before the TempFolder goes.
    ~SmallDisk() {
        if (mounted_) std::system(("umount -l " + folder_).c_str());
    }
    bool Mounted() const { return mounted_; }
    // Changes the options of the disk already mounted and keeps its files, so a test can fill it
    // first and then make it read-only with "ro".
    bool Remount(const std::string& options) const {
        return std::system(("mount -o remount," + options + " " + folder_).c_str()) == 0;
    }

private:
    std::string folder_;
    bool mounted_ = false;
};

TEST(SavePath, TheFileKeepsItsPermissionsAndOwnerAndTheTemporaryIsNeverWider) {
    const struct {
        const char* name;
        mode_t mode;  // 0: a new file
        bool otherOwner;
    } cases[] = {
        {"Private", 0600, false},
        {"GroupReadable", 0640, false},
        {"Shared", 0664, false},
        {"WriteOnlyForTheGroup", 0620, false},
        {"NewFileTakesTheUmask", 0, false},
        {"AnotherUsersFileSavedByRoot", 0600, true},
    };
    for (const auto& c : cases) {
        // Only root can give a file to another user, so this case is left out for anyone else.
        if (c.otherOwner && !IsRoot()) continue;
        TempFolder dir;
        const std::string path = dir.File("alunos.txt");
        // The umask belongs to the whole process, so the old one is put back after the save. With
        // 027 a file asked for with 0666 gets 0666 & ~027 = 0640, the mode expected of the new
        // file below.
        const mode_t oldUmask = ::umask(027);
        // chmod is not subject to the umask, so the file has exactly the table's mode, even 0664,
        // which a plain creation under 027 could not give.
        if (c.mode) {
            dir.Write("alunos.txt", "velho\r\n");
            ::chmod(path.c_str(), c.mode);
            if (c.otherOwner) {
                ASSERT_EQ(::chown(path.c_str(), 4321, 4321), 0);
            }
        }
        {
            // The inner block destroys the writer before the final checks, so they see the folder
            // after the writer has finished its work.
            AtomicFileWriter writer(path);
            writer.Write(std::string(std::size_t{3} << 20, 'x'));  // past the buffer: bytes in the temporary
            // While the bytes are written nothing new has a name in the folder,
            // and the temporary allows no one more than the file does.
            EXPECT_EQ(NamesIn(dir.Path()), c.mode ? Names{"alunos.txt"} : Names{}) << c.name;
            const mode_t allowed = c.mode ? c.mode : 0640;
            // A bit left after the mask is a permission the file itself does not give. With 0600
            // allowed, a temporary of 0640 leaves 040 and fails, while a narrower one passes.
            for (mode_t mode : OpenFilesIn(dir.Path())) EXPECT_EQ(mode & ~allowed, 0u) << c.name << ": " << mode;
            writer.Commit();
        }
        ::umask(oldUmask);
        EXPECT_EQ(ModeOf(path), c.mode ? c.mode : 0640) << c.name;
        EXPECT_EQ(ReadAll(path).size(), std::size_t{3} << 20) << c.name;
        EXPECT_EQ(NamesIn(dir.Path()), Names{"alunos.txt"}) << c.name;
        if (c.otherOwner) {
            // Replacing a file makes a new one, which starts out owned by the process that saves.
            // The owner and group must therefore be set again, or a save by root would take the
            // file away from its user.
            struct stat st {};
            ::stat(path.c_str(), &st);
            EXPECT_EQ(st.st_uid, 4321u);
            EXPECT_EQ(st.st_gid, 4321u);
        }
    }
}

TEST(SavePath, ALinkIsWrittenThroughToTheFileItNames) {
    const struct {
        const char* name;
        const char* target;  // of link.txt
        const char* real;    // the file that must get the bytes
        bool chain;          // link2.txt -> link.txt
    } cases[] = {
        {"Relative", "real/alunos.txt", "real/alunos.txt", false},
        {"Absolute", "", "real/alunos.txt", false},
        {"Chain", "real/alunos.txt", "real/alunos.txt", true},
        {"ToAFileNotYetThere", "real/novo.txt", "real/novo.txt", false},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        dir.Write("real/alunos.txt", "velho\r\n");
        // The absolute target is built here because the folder's path is not known when the table
        // is written.
        const std::string target = *c.target ? c.target : dir.File("real/alunos.txt");
        fs::create_symlink(target, dir.File("link.txt"));
        std::string saved = dir.File("link.txt");
        if (c.chain) {
            // A relative target is resolved from the folder that holds the link, so link2.txt
            // finds link.txt beside it wherever the test runs from.
            fs::create_symlink("link.txt", dir.File("link2.txt"));
            saved = dir.File("link2.txt");
        }
        WriteFileAtomically(saved, "novo\r\n");
        EXPECT_TRUE(fs::is_symlink(dir.File("link.txt"))) << c.name;
        // Compares the text stored in the link. A save that renamed its temporary over the link
        // would leave a regular file there, and one that made the link anew could change its
        // target.
        EXPECT_EQ(fs::read_symlink(dir.File("link.txt")).string(), target) << c.name;
        EXPECT_EQ(dir.Read(c.real), "novo\r\n") << c.name;
        // Saving through a link to a missing file creates that file. The exact set also shows that
        // no temporary stays in the target's folder, which is not the folder named in the save.
        const Names real =
            std::string(c.real) == "real/novo.txt" ? Names{"alunos.txt", "novo.txt"} : Names{"alunos.txt"};
        EXPECT_EQ(NamesIn(dir.File("real")), real) << c.name;
        // The two entries are real and link.txt; the chain adds link2.txt.
        EXPECT_EQ(NamesIn(dir.Path()).size(), c.chain ? 3u : 2u) << c.name;
    }
}

// The names of a file in its folder get the new content and stay one file;
// a name elsewhere, which the save cannot find, keeps the old one whole. The
// file is never rewritten in place, where a kill would leave it half old,
// half new: a reader that had it open still reads the old content whole.
TEST(SavePath, AFileWithSeveralNamesIsReplacedUnderEveryNameOfItsFolder) {
    // Three megabytes against the short content of the other case, so the replacement is tried
    // with a small file and a large one.
    const std::string big(std::size_t{3} << 20, 'z');
    const struct {
        const char* name;
        const char* saved;  // the name the save is given
        std::string content;
    } cases[] = {
        {"SavedUnderItsFirstName", "a.txt", "novo\r\n"},
        {"SavedUnderAnotherName", "c.txt", big},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string a = dir.Write("a.txt", "velho e mais longo\r\n");
        // With the link inside outra the file has four names, three of them in the folder where
        // the save happens.
        fs::create_hard_link(a, dir.File("c.txt"));
        fs::create_hard_link(a, dir.File("d.txt"));
        fs::create_directories(dir.File("outra"));
        fs::create_hard_link(a, dir.File("outra/b.txt"));
        ::chmod(a.c_str(), 0640);
        // Opened before the save, so the descriptor stays on the old file whatever its names point
        // to afterwards.
        const int reader = ::open(a.c_str(), O_RDONLY);
        WriteFileAtomically(dir.File(c.saved), c.content);
        char before[64] = {};
        // The old text is 18 characters plus \r\n, so 20 bytes. pread takes an explicit offset of
        // 0, and the zeroed buffer ends the string compared next.
        EXPECT_EQ(::pread(reader, before, sizeof before, 0), 20) << c.name;
        EXPECT_EQ(std::string(before), "velho e mais longo\r\n") << c.name;
        ::close(reader);
        for (const char* name : {"a.txt", "c.txt", "d.txt"}) {
            EXPECT_EQ(dir.Read(name), c.content) << c.name << ": " << name;
            EXPECT_EQ(ModeOf(dir.File(name)), 0640u) << c.name << ": " << name;
            // True only when both names lead to the same file on the same device. Equal content is
            // not enough: three separate copies would pass the check on the bytes and fail here.
            EXPECT_TRUE(fs::equivalent(dir.File(name), a)) << c.name << ": " << name;
        }
        // Four links before, three on the new file now. The fourth, outra/b.txt, still belongs to
        // the old file.
        EXPECT_EQ(fs::hard_link_count(a), 3u) << c.name;
        EXPECT_EQ(dir.Read("outra/b.txt"), "velho e mais longo\r\n") << c.name;
        EXPECT_EQ(NamesIn(dir.Path()), (Names{"a.txt", "c.txt", "d.txt", "outra"})) << c.name;
    }
}

// Every reason a file operation can fail with reaches the officer in
// Portuguese, never in the system's English.
TEST(SavePath, EveryReasonIsToldInPortuguese) {
    const struct {
        int err;
        const char* reason;
    } cases[] = {
        {ELOOP, "há atalhos (links simbólicos) demais no caminho, ou um atalho aponta para si mesmo"},
        {ENAMETOOLONG, "o nome do arquivo ou do caminho é longo demais"},
        {ENOTDIR, "uma parte do caminho não é uma pasta"},
        {EXDEV, "o arquivo está em outro disco"},
        {EMFILE, "há arquivos abertos demais"},
        {ESTALE, "o arquivo do disco de rede não está mais disponível"},
        {4095, "erro do sistema número 4095"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileErrorReason(c.err), c.reason) << c.err;
    // Linux numbers its usual errors from 1 to 133, so the loop covers that whole range. The 4095
    // in the table is beyond it and shows the fallback, which gives the number itself.
    for (int err = 1; err < 134; ++err) {
        const std::string reason = FileErrorReason(err);
        EXPECT_NE(reason, std::strerror(err)) << err;
        EXPECT_FALSE(reason.empty()) << err;
        // The reason goes in parentheses, so it must read as part of a sentence. EMFILE, for
        // example, gives "Não foi possível abrir o arquivo x.txt (há arquivos abertos demais)."
        EXPECT_EQ(OpenErrorMessage("x.txt", err), "Não foi possível abrir o arquivo x.txt (" + reason + ").") << err;
    }
}

TEST(SavePath, WhatCannotBeReplacedIsRefusedAndKept) {
    TempFolder dir;
    // Building the table already writes the two files; their modes are narrowed only afterwards,
    // and the folder is also made later. Root may write to a 0444 or 0400 file, and this test does
    // not skip for root, so the refusal has to come from looking at the mode and not from a failed
    // open.
    const struct {
        const char* name;
        std::string path;
        const char* message;
    } cases[] = {
        {"ReadOnly", dir.Write("somente.txt", "velho\r\n"), " é somente leitura e não foi alterado."},
        {"ReadOnlyForEveryone", dir.Write("ninguem.txt", "velho\r\n"), " é somente leitura e não foi alterado."},
        {"Folder", dir.File("pasta"), "(o caminho é uma pasta)"},
        {"Device", "/dev/null", "não é um arquivo comum"},
    };
    ::chmod(dir.File("somente.txt").c_str(), 0444);
    ::chmod(dir.File("ninguem.txt").c_str(), 0400);
    fs::create_directories(dir.File("pasta"));
    // The iterator's own descriptor is counted too, but equally in both counts, so it cancels out.
    const auto openFiles = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
    };
    const auto before = openFiles();
    for (const auto& c : cases) {
        const std::string error = SaveError(c.path, "novo\r\n");
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        // The message must name the path, so the user knows which file was refused.
        EXPECT_NE(error.find(c.path), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_EQ(dir.Read("somente.txt"), "velho\r\n");
    EXPECT_EQ(dir.Read("ninguem.txt"), "velho\r\n");
    EXPECT_EQ(ModeOf(dir.File("somente.txt")), 0444u);
    EXPECT_EQ(openFiles(), before) << "a refused save leaves no file open";
    // Root could rename a regular file over the device, so the test checks that it is still a
    // character device.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(NamesIn(dir.Path()), (Names{"somente.txt", "ninguem.txt", "pasta"}));
}

// Any name the system accepts saves: the temporary's name never outgrows it.
TEST(SavePath, NamesUpToTheSystemLimitSave) {
    // "ã" takes two bytes in UTF-8, so the loop ends at exactly 254 bytes, or 127 letters. The "x"
    // added below makes 255, the usual Linux limit, which counts bytes and not letters.
    std::string accented;
    while (accented.size() < 254) accented += "ã";
    // With .txt the three plain names have 246, 250 and 255 bytes. They go from names with a
    // little room left for an addition to one with none.
    const std::string names[] = {std::string(242, 'a') + ".txt", std::string(246, 'b') + ".txt",
                                 std::string(251, 'c') + ".txt", accented + "x"};
    for (const std::string& name : names) {
        TempFolder dir;
        const std::string path = dir.File(name);
        // The first save creates the file and the second replaces it, so both ways are tried at
        // each length.
        EXPECT_EQ(SaveError(path, "primeiro\r\n"), "") << name.size();
        EXPECT_EQ(SaveError(path, "segundo\r\n"), "") << name.size();
        EXPECT_EQ(ReadAll(path), "segundo\r\n");
        EXPECT_EQ(NamesIn(dir.Path()), Names{name});
        EXPECT_LE(TemporaryNameFor(name).size(), 255u);
        // A temporary's name that was shortened to fit must still be recognised as belonging to
        // this file, or the next save could not clean it up.
        EXPECT_TRUE(IsTemporaryOf(TemporaryNameFor(name), name));
    }
}

TEST(SavePath, TemporariesOfAnInterruptedSaveGoAtTheNextSaveOfThatFile) {
    TempFolder dir;
    dir.Write("alunos.txt", "velho\r\n");
    // Stand for what two interrupted saves of the same file left behind.
    const std::string stale[] = {TemporaryNameFor("alunos.txt"), TemporaryNameFor("alunos.txt")};
    for (const auto& name : stale) dir.Write(name, "pedaço");
    // None of these is a temporary of alunos.txt: one belongs to another file, one is a backup,
    // and the last only resembles a temporary's name. Removing any of them would destroy something
    // the save does not own.
    const std::string others[] = {TemporaryNameFor("outro.txt"), "alunos.txt.bak", ".alunos.txt.quiralto-x.tmp"};
    for (const auto& name : others) dir.Write(name, "de outro");
    WriteFileAtomically(dir.File("alunos.txt"), "novo\r\n");
    Names expected(std::begin(others), std::end(others));
    expected.insert("alunos.txt");
    EXPECT_EQ(NamesIn(dir.Path()), expected);
}

// Saves killed with SIGKILL at several moments, of a file of one name and of
// one with a second name beside it: each name holds the old content or the
// complete new one, and no temporary is left (or, where the file system has
// no unnamed files or the kill fell between the renames of two names, a
// private one that the next save removes).
TEST(SavePath, AKilledSaveLeavesTheOldFileOrTheNewOneAndNothingElse) {
    constexpr std::size_t kMegabytes = 24;
    const std::string oldContent = "velho\r\n";
    const std::string chunk(std::size_t{1} << 20, 'N');
    const struct {
        const char* name;
        // How many progress bytes the parent waits for before it kills. The two cases with
        // kMegabytes have every chunk written and then wait a little longer, so the kill may fall
        // before, during or after the commit.
        int chunksBeforeKill;  // -1: after the commit
        int extraMicroseconds;
        bool newContent;
    } cases[] = {
        {"AfterTheFirstMegabyte", 1, 0, false},
        {"HalfWay", 12, 0, false},
        {"AfterTheCommit", -1, 0, true},
        {"AroundTheCommit", kMegabytes, 200, false},
        {"AroundTheCommitLater", kMegabytes, 2000, false},
    };
    for (const bool twoNames : {false, true})
        for (const auto& c : cases) {
            TempFolder dir;
            const std::string path = dir.Write("alunos.txt", oldContent);
            ::chmod(path.c_str(), 0600);
            Names names{"alunos.txt"};
            if (twoNames) {
                fs::create_hard_link(path, dir.File("outro.txt"));
                names.insert("outro.txt");
            }
            const std::string what = std::string(c.name) + (twoNames ? " (two names)" : "");
            // The child reports through this pipe: a "c" after each megabyte and a "d" once the
            // commit is done. The parent can then choose the moment of the kill by counting bytes
            // and not by guessing at times.
            int pipeFds[2];
            ASSERT_EQ(::pipe(pipeFds), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // The child is a copy of the test process, so it leaves only through _exit or the
            // kill. Returning would run the destructors and the remaining tests a second time, on
            // the same folder.
            if (child == 0) {
                ::close(pipeFds[0]);
                // An exception must not unwind into the test code inside the child. Exiting
                // instead closes the pipe, which also ends the parent's wait.
                try {
                    AtomicFileWriter writer(path);
                    for (std::size_t i = 0; i < kMegabytes; ++i) {
                        writer.Write(chunk);
                        ssize_t ignored = ::write(pipeFds[1], "c", 1);
                        (void)ignored;
                    }
                    writer.Commit();
                    ssize_t ignored = ::write(pipeFds[1], "d", 1);
                    (void)ignored;
                } catch (...) {
                    ::_exit(2);
                }
                ::pause();
                ::_exit(0);
            }
            ::close(pipeFds[1]);
            // For -1 the count is 24 + 1 = 25: the 24 chunk bytes and the one sent after the
            // commit.
            const int waitFor = c.chunksBeforeKill < 0 ? static_cast<int>(kMegabytes) + 1 : c.chunksBeforeKill;
            char byte = 0;
            // If the child ends early, read returns 0 and the loop stops. That works because the
            // parent has closed its own writing end; with it open, the read would block for ever.
            for (int got = 0; got < waitFor && ::read(pipeFds[0], &byte, 1) == 1;) ++got;
            if (c.extraMicroseconds) std::this_thread::sleep_for(std::chrono::microseconds(c.extraMicroseconds));
            ::kill(child, SIGKILL);
            // Waiting for the child also makes sure it is gone before the files are examined, so
            // nothing is still writing to them.
            int status = 0;
            ::waitpid(child, &status, 0);
            ::close(pipeFds[0]);

            // Complete means 24 << 20 = 25165824 bytes, all of them 'N'. A file cut short fails on
            // size, and one of full length with a hole of zeros fails on content.
            const auto isNew = [&](const std::string& content) {
                return content.size() == kMegabytes << 20 && content.find_first_not_of('N') == std::string::npos;
            };
            for (const std::string& name : names) {
                const std::string now = dir.Read(name);
                EXPECT_TRUE(now == oldContent || isNew(now))
                    << what << ": " << name << " of " << now.size() << " bytes";
                // The outcome is certain only when the kill comes well before the commit or after
                // it. With 24 chunks awaited, either content is right, so only the check above
                // applies.
                if (c.newContent || c.chunksBeforeKill < static_cast<int>(kMegabytes)) {
                    EXPECT_EQ(isNew(now), c.newContent) << what << ": " << name;
                }
                EXPECT_EQ(ModeOf(dir.File(name)), 0600u) << what << ": " << name;
            }
            for (const auto& name : NamesIn(dir.Path())) {
                if (names.count(name)) continue;
                // Only a kill between the renames of two names leaves a temporary
                // where unnamed ones exist, and that one is the complete new file.
                if (HasUnnamedFiles(dir.Path())) {
                    EXPECT_TRUE(twoNames && isNew(dir.Read(name))) << what << ": left " << name;
                }
                EXPECT_TRUE(IsTemporaryOf(name, "alunos.txt")) << what << ": left " << name;
                // 077 covers group and others. The original is 0600, so a leftover that let either
                // of them in would expose its content.
                EXPECT_EQ(ModeOf(dir.File(name)) & 077, 0u) << what << ": " << name << " readable by others";
            }
            // A normal save after the kill must work and bring the folder back to just the file's
            // own names.
            WriteFileAtomically(path, "depois\r\n");
            EXPECT_EQ(NamesIn(dir.Path()), names) << what;
        }
}

TEST(SavePath, AReadOnlyFolderRefusesTheSaveAndKeepsTheFile) {
    TempFolder dir;
    const std::string folder = dir.File("pasta");
    std::string reason;
    // Without root this mounts nothing but still creates the folder, which the other branch uses
    // as it is.
    SmallDisk disk(folder, "size=1m");
    if (IsRoot()) {
        // Root writes in any folder: only a read-only file system stops it.
        if (!disk.Mounted())
            GTEST_SKIP() << "sem permissão para montar um tmpfs: teste de pasta somente leitura pulado";
        // The file has to be there before the disk becomes read-only, since nothing can be written
        // to it afterwards.
        dir.Write("pasta/alunos.txt", "velho\r\n");
        ASSERT_TRUE(disk.Remount("ro"));
        reason = "(o disco é somente leitura)";
    } else {
        dir.Write("pasta/alunos.txt", "velho\r\n");
        ::chmod(folder.c_str(), 0555);
        // The two set-ups fail for different reasons, permission here and a read-only file system
        // for root, and the message must tell them apart.
        reason = "(sem permissão de acesso)";
    }
    // One name exists and the other does not, so replacing a file and creating one are both
    // refused.
    for (const char* name : {"alunos.txt", "novo.txt"}) {
        const std::string error = SaveError(folder + "/" + name, "novo\r\n");
        EXPECT_NE(error.find("Não foi possível gravar o arquivo " + folder + "/" + name + " " + reason),
                  std::string::npos)
            << error;
    }
    EXPECT_EQ(dir.Read("pasta/alunos.txt"), "velho\r\n");
    EXPECT_EQ(NamesIn(folder), Names{"alunos.txt"});
    // Deleting a file needs write permission on its folder, so it is given back before the
    // temporary folder goes.
    if (!IsRoot()) ::chmod(folder.c_str(), 0755);
}

TEST(SavePath, AFullDiskRefusesTheSaveAndKeepsTheFile) {
    if (!IsRoot()) GTEST_SKIP() << "teste de disco cheio pulado: só root monta o tmpfs pequeno que ele enche";
    TempFolder dir;
    const std::string folder = dir.File("disco");
    SmallDisk disk(folder, "size=512k");
    if (!disk.Mounted()) GTEST_SKIP() << "sem permissão para montar um tmpfs: teste de disco cheio pulado";
    // Each file takes 102400 bytes, so the two hold 200 KiB of the 512 and leave about 312. A save
    // of 1 MiB cannot fit, though its first part can, so the failure comes with bytes already
    // written.
    const std::string oldContent(100 << 10, 'v');
    dir.Write("disco/alunos.txt", oldContent);
    fs::create_hard_link(folder + "/alunos.txt", folder + "/outro-nome.txt");
    dir.Write("disco/so.txt", oldContent);
    struct statvfs before {};
    ::statvfs(folder.c_str(), &before);
    // A file of one name and one of two names.
    const std::pair<const char*, std::size_t> saves[] = {{"so.txt", std::size_t{1} << 20},
                                                         {"alunos.txt", std::size_t{1} << 20}};
    for (const auto& [name, size] : saves) {
        const std::string error = SaveError(folder + "/" + name, std::string(size, 'n'));
        EXPECT_NE(error.find("(o disco está cheio). O arquivo anterior não foi alterado."), std::string::npos)
            << name << ": " << error;
    }
    EXPECT_EQ(dir.Read("disco/so.txt"), oldContent);
    EXPECT_EQ(dir.Read("disco/outro-nome.txt"), oldContent);
    EXPECT_EQ(NamesIn(folder), (Names{"alunos.txt", "outro-nome.txt", "so.txt"}));
    struct statvfs after {};
    ::statvfs(folder.c_str(), &after);
    // Equal free blocks show that the failed saves gave back all their space. The list of names
    // alone would not reveal an unnamed temporary still held open.
    EXPECT_EQ(after.f_bfree, before.f_bfree);
}

}  // namespace
}  // namespace quiralto
