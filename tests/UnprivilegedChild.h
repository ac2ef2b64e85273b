#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <system_error>

// Runs a check in a forked child, so that what it changes (its user, its limits, its peak memory)
// stays out of the test process. The check returns a small number (0-254) that the parent gets
// back; 255 means the child could not run the check or died.
namespace torvex::test {

inline constexpr int kChildFailed = 255;

inline int RunInChild(const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(check());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return kChildFailed;
    return WEXITSTATUS(status);
}

// Runs the check as an ordinary user. Root reads and writes whatever the permissions say, so a
// root test process hands `tree` (its own test folder) to the user "nobody" and the child
// becomes that user before the check; any other user runs the check as itself.
inline int RunAsUnprivilegedUser(const std::filesystem::path& tree,
                                 const std::function<int()>& check) {
    if (::geteuid() != 0)
        return RunInChild(check);
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        return kChildFailed;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    std::error_code error;
    ::lchown(tree.c_str(), uid, gid);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree, error))
        ::lchown(entry.path().c_str(), uid, gid);
    return RunInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            return kChildFailed;
        return check();
    });
}

}  // namespace torvex::test
