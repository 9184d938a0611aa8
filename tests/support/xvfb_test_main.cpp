// Tests that need a real X server: each run of the program starts a private Xvfb on a display
// number the server picks itself, so runs side by side never share a display.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class XvfbEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        int numberPipe[2];
        ASSERT_EQ(pipe(numberPipe), 0);
        server_ = fork();
        ASSERT_NE(server_, -1);
        if (server_ == 0) {
            close(numberPipe[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            const std::string numberFd = std::to_string(numberPipe[1]);
            // -noreset: the server would otherwise forget its state whenever its last client
            // leaves, and turn away a client that connects meanwhile.
            execlp("Xvfb", "Xvfb", "-displayfd", numberFd.c_str(), "-screen", "0", "3840x1080x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(numberPipe[1]);
        // The server writes the display number once it accepts connections.
        std::string number;
        char c = 0;
        while (read(numberPipe[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(numberPipe[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }

    void TearDown() override {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

private:
    pid_t server_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);
    return RUN_ALL_TESTS();
}
