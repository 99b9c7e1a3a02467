// helicoid-cli stopped as a user stops it: a signal or --timeout while it
// waits for a setup file that never comes, reads one from a slow pipe, or
// encodes a large picture. Each run must end soon after the stop, with the
// exit status the shell would give, the reason on stderr, and no file nor
// temporary file left behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// helicoid-cli started with the arguments; its standard input is a pipe the
// test holds open (and may write to), its stderr a file read at the end.
class CliProcess {
public:
    CliProcess(const std::vector<std::string>& args, const fs::path& errors) : errors_(errors)
    {
        // A program that ended early makes a write fail, not end the test.
        ::signal(SIGPIPE, SIG_IGN);
        int input[2];
        if (::pipe(input) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv{const_cast<char*>(HELICOID_CLI)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        started_ = Clock::now();
        const int failed = ::posix_spawn(&pid_, HELICOID_CLI, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        input_ = input[1];
        if (failed != 0)
            throw std::runtime_error("helicoid-cli could not be started");
    }
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;
    ~CliProcess()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        CloseInput();
    }

    void Write(const std::string& bytes) const
    {
        EXPECT_EQ(::write(input_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void CloseInput()
    {
        if (input_ >= 0)
            ::close(input_);
        input_ = -1;
    }
    void Signal(int number) const { ::kill(pid_, number); }

    // Waits for the end (a minute at most, then kills it); the exit status,
    // or -1 when it did not exit by itself.
    int Wait()
    {
        int status = 0;
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() > limit) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                pid_ = 0;
                return -1;
            }
            std::this_thread::sleep_for(milliseconds(2));
        }
        ended_ = Clock::now();
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Seconds from the start to the end, and from Then to the end.
    double Seconds() const { return std::chrono::duration<double>(ended_ - started_).count(); }
    double SecondsSince(Clock::time_point then) const
    {
        return std::chrono::duration<double>(ended_ - then).count();
    }

    std::string Errors() const
    {
        std::ifstream in(errors_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    fs::path errors_;
    pid_t pid_ = 0;
    int input_ = -1;
    Clock::time_point started_;
    Clock::time_point ended_;
};

class CliStopTest : public ::testing::Test {
protected:
    CliStopTest()
        : dir_(fs::path(::testing::TempDir()) / ("CliStopTest-" + std::to_string(::getpid())))
    {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~CliStopTest() override { fs::remove_all(dir_); }

    fs::path File(const std::string& name) const { return dir_ / name; }

    // A FIFO that no one ever writes to.
    std::string Fifo() const
    {
        const fs::path fifo = File("never.helicoid");
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        return fifo.string();
    }

    // Nothing written in the folder but the files the test made itself:
    // neither the picture nor a temporary file.
    void ExpectNothingWritten(const std::vector<std::string>& own) const
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            EXPECT_NE(std::find(own.begin(), own.end(), name), own.end())
                << "'" << name << "' was left behind";
        }
    }

    fs::path dir_;
};

// A setup file that never comes (a FIFO no one writes to) is stopped by
// every stop a user or a terminal sends, each with its exit status.
TEST_F(CliStopTest, ASetupFifoThatNeverComesIsStoppedByEverySignal)
{
    struct Case {
        int Signal;
        int Exit;
        const char* Reason;
    };
    const Case cases[] = {
        {SIGINT, 130, "interrupted by SIGINT"},
        {SIGTERM, 143, "stopped by SIGTERM"},
        {SIGHUP, 129, "stopped by SIGHUP"},
        {SIGQUIT, 131, "stopped by SIGQUIT"},
    };
    const std::string fifo = Fifo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        CliProcess cli({"render", "--setup", fifo, "-o", File("x.png").string()}, File("err"));
        std::this_thread::sleep_for(milliseconds(300));
        const Clock::time_point sent = Clock::now();
        cli.Signal(c.Signal);
        EXPECT_EQ(cli.Wait(), c.Exit);
        EXPECT_LT(cli.SecondsSince(sent), 0.5);
        EXPECT_EQ(cli.Errors(), std::string("helicoid-cli render: ") + c.Reason + "\n");
        ExpectNothingWritten({"never.helicoid", "err"});
    }
}

// --timeout counts from the program's start and bounds the wait for the
// setup file too, wherever it stands on the line.
TEST_F(CliStopTest, ASetupFifoThatNeverComesIsStoppedByTheTimeout)
{
    const std::string fifo = Fifo();
    for (const bool timeoutFirst : {false, true}) {
        SCOPED_TRACE(timeoutFirst ? "--timeout before --setup" : "--timeout after --setup");
        std::vector<std::string> args{"animate", "--setup", fifo, "-o", File("x.gif").string()};
        args.insert(timeoutFirst ? args.begin() + 1 : args.end(), {"--timeout", "1"});
        CliProcess cli(args, File("err"));
        EXPECT_EQ(cli.Wait(), 124);
        EXPECT_GE(cli.Seconds(), 1.0);
        EXPECT_LT(cli.Seconds(), 1.2);
        EXPECT_EQ(cli.Errors(), "helicoid-cli animate: stopped after the --timeout of 1 s\n");
        ExpectNothingWritten({"never.helicoid", "err"});
    }
}

// A setup read from a slow pipe (--setup /dev/stdin): a stop while it
// trickles in is taken, and so is the --timeout, which bounds the wait for
// the rest of it.
TEST_F(CliStopTest, ASetupFromASlowPipeIsStoppedWhileItComes)
{
    {
        CliProcess cli({"render", "--setup", "/dev/stdin", "-o", File("x.png").string()},
                       File("err"));
        cli.Write("helicoid-setup 1.0\n");
        std::this_thread::sleep_for(milliseconds(300));
        cli.Write("x = r\n");
        const Clock::time_point sent = Clock::now();
        cli.Signal(SIGINT);
        EXPECT_EQ(cli.Wait(), 130);
        EXPECT_LT(cli.SecondsSince(sent), 0.5);
        EXPECT_EQ(cli.Errors(), "helicoid-cli render: interrupted by SIGINT\n");
        ExpectNothingWritten({"err"});
    }
    {
        CliProcess cli({"render", "--setup", "/dev/stdin", "-o", File("x.png").string(),
                        "--timeout", "1"},
                       File("err"));
        cli.Write("helicoid-setup 1.0\n");
        std::this_thread::sleep_for(milliseconds(300));
        cli.Write("x = r\n");
        EXPECT_EQ(cli.Wait(), 124);
        EXPECT_GE(cli.Seconds(), 1.0);
        EXPECT_LT(cli.Seconds(), 1.2);
        EXPECT_EQ(cli.Errors(), "helicoid-cli render: stopped after the --timeout of 1 s\n");
        ExpectNothingWritten({"err"});
    }
}

// A stop while the formulas of a setup file of a megabyte are explained
// (a second or more before the first warning is printed) is taken there.
TEST_F(CliStopTest, AStopWhileHugeFormulasAreExplainedIsTaken)
{
    const std::string third(340 * 1024, '(');
    std::ofstream(File("huge.helicoid"))
        << "helicoid-setup 1.0\nx = " << third << "\ny = " << third << "\nz = " << third << "\n";
    CliProcess cli({"render", "--setup", File("huge.helicoid").string(), "--save-setup",
                    File("saved.helicoid").string()},
                   File("err"));
    std::this_thread::sleep_for(milliseconds(300));
    const Clock::time_point sent = Clock::now();
    cli.Signal(SIGINT);
    EXPECT_EQ(cli.Wait(), 130);
    EXPECT_LT(cli.SecondsSince(sent), 0.5);
    EXPECT_EQ(cli.Errors(), "helicoid-cli render: interrupted by SIGINT\n");
    ExpectNothingWritten({"huge.helicoid", "err"});
}

// A stop while the picture's file is encoded, in memory and in one call
// of cairo or libpng that may take seconds, ends the run at once: a
// picture eight times larger, an SVG and a PDF of a fine mesh (each a
// second or more of encoding after a pass of a few tenths at most).
TEST_F(CliStopTest, AStopWhileAFileIsEncodedEndsTheRunAtOnce)
{
    struct Case {
        std::vector<std::string> Args;
        int Signal;  // 0: --timeout 1
        int Exit;
        const char* Reason;
    };
    const Case cases[] = {
        {{"--scale", "8", "--size", "1000x1000", "-o", "x.png"}, SIGINT, 130,
         "interrupted by SIGINT"},
        {{"--steps", "400,400", "-o", "x.svg"}, SIGTERM, 143, "stopped by SIGTERM"},
        {{"--steps", "300,300", "-o", "x.pdf"}, SIGHUP, 129, "stopped by SIGHUP"},
        {{"--steps", "400,400", "-o", "x.svg", "--timeout", "1"}, 0, 124,
         "stopped after the --timeout of 1 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        std::vector<std::string> args{"render"};
        for (const std::string& arg : c.Args)
            args.push_back(arg.starts_with("x.") ? File(arg).string() : arg);
        CliProcess cli(args, File("err"));
        Clock::time_point sent = Clock::now() + std::chrono::seconds(1);
        if (c.Signal != 0) {
            std::this_thread::sleep_for(milliseconds(800));
            sent = Clock::now();
            cli.Signal(c.Signal);
        }
        EXPECT_EQ(cli.Wait(), c.Exit);
        EXPECT_LT(cli.SecondsSince(sent), 0.5);
        EXPECT_EQ(cli.Errors(), std::string("helicoid-cli render: ") + c.Reason + "\n");
        ExpectNothingWritten({"err"});
    }
}

// A setup that comes whole through a pipe is read as from a file.
TEST_F(CliStopTest, ASetupFromAPipeIsReadWhenItComes)
{
    CliProcess cli({"render", "--setup", "/dev/stdin", "-o", File("x.png").string()}, File("err"));
    cli.Write("helicoid-setup 1.0\nmesh = 8,4\n");
    cli.CloseInput();
    EXPECT_EQ(cli.Wait(), 0) << cli.Errors();
    EXPECT_TRUE(fs::is_regular_file(File("x.png")));
}

}  // namespace
