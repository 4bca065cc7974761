#include "common/ChildProcess.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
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

std::vector<int> RunChildrenTogether(int count, const std::function<int()>& body) {
    int gate[2];
    if (pipe(gate) != 0) {
        return {};
    }
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            close(gate[1]);
            char byte = 0;
            const ssize_t opened = read(gate[0], &byte, 1); // 0 once the gate closes
            const int status = body();
            _exit(opened == 0 ? status : 1);
        }
        children.push_back(child);
    }
    close(gate[0]);
    close(gate[1]);
    std::vector<int> statuses;
    for (const pid_t child : children) {
        int status = -1;
        waitpid(child, &status, 0);
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return statuses;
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

std::function<bool()> AsUnprivilegedUser(const std::string& folder) {
    return [folder] {
        if (geteuid() != 0) {
            return true;
        }
        constexpr uid_t kNobody = 65534;
        // A change of owner is a change of the file (its change time moves), so files that are
        // already the user's are left alone: the next run must see only what the test changed.
        const auto giveAway = [](const std::filesystem::path& path) {
            struct stat status {};
            return lstat(path.c_str(), &status) == 0 &&
                   (status.st_uid == kNobody || lchown(path.c_str(), kNobody, kNobody) == 0);
        };
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            giveAway(entry.path());
        }
        return giveAway(folder) && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    };
}
