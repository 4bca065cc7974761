#include "common/ChildProcess.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<size_t>(n);
    }
}

// Each stream as its length in 8 bytes, then its bytes.
void WriteStream(int fd, const std::string& bytes) {
    const uint64_t size = bytes.size();
    WriteAll(fd, std::string(reinterpret_cast<const char*>(&size), sizeof size));
    WriteAll(fd, bytes);
}

std::string ReadAll(int fd) {
    std::string bytes;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

std::string TakeStream(std::string& bytes) {
    uint64_t size = 0;
    if (bytes.size() < sizeof size) {
        return std::string();
    }
    bytes.copy(reinterpret_cast<char*>(&size), sizeof size);
    std::string stream = bytes.substr(sizeof size, size);
    bytes.erase(0, sizeof size + stream.size());
    return stream;
}

} // namespace

ChildOutput RunInChild(const std::function<bool()>& prepare,
                       const std::function<ChildOutput()>& body) {
    int streams[2];
    if (pipe(streams) != 0) {
        return ChildOutput{-1, "", "no pipe"};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(streams[0]);
        if (!prepare()) {
            _exit(kChildSkipped);
        }
        const ChildOutput run = body();
        WriteStream(streams[1], run.out);
        WriteStream(streams[1], run.err);
        _exit(run.status);
    }
    close(streams[1]);
    std::string bytes = ReadAll(streams[0]);
    close(streams[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildOutput run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", ""};
    run.out = TakeStream(bytes);
    run.err = TakeStream(bytes);
    return run;
}

int OpenDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count - 1; // the iterator's own
}

std::function<bool()> LimitOpenFiles(int extra) {
    return [extra] {
        const rlim_t limit = static_cast<rlim_t>(OpenDescriptorCount() + extra);
        const rlimit lower{limit, limit};
        return setrlimit(RLIMIT_NOFILE, &lower) == 0;
    };
}
