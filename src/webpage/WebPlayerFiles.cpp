/*
 * Finds the installed web player by reading the running program's path from /proc/self/exe and
 * checking two folders for ruffle.js, and copies that folder's regular files into a new subfolder
 * of an output folder. copyWebPlayer uses only the error_code overloads, so nothing throws. On any
 * failure it removes the partly written target and returns an error naming the file.
 */
#include "webpage/WebPlayerFiles.h"

#include "webpage/MoviePage.h"

#include <system_error>

namespace brindlecast::webpage
{

std::optional<std::filesystem::path> installedWebPlayer()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& candidate :
        { folder / kWebPlayerFolder, folder / "../share/brindlecast" / kWebPlayerFolder }) {
        if (std::filesystem::is_regular_file(candidate / "ruffle.js", error))
            return candidate.lexically_normal();
    }
    return std::nullopt;
}

Result<void> copyWebPlayer(const std::filesystem::path& player, const std::filesystem::path& folder)
{
    const std::filesystem::path target = folder / kWebPlayerFolder;
    std::error_code error;
    // The lambda captures `error` by reference, so the message is that of the latest failure. The
    // removal uses its own error code so that cause is not overwritten.
    const auto failed = [&](const std::filesystem::path& file) -> Result<void> {
        const std::string cause = error.message();
        std::error_code ignored;
        std::filesystem::remove_all(target, ignored);
        return Error { ErrorCode::FileNotWritten,
            file.string() + ": cannot copy the web player (" + cause + ")" };
    };
    // create_directory returns false without an error when the folder already exists. That case
    // returns before `failed`, so a folder the caller already had is never removed.
    if (!std::filesystem::create_directory(target, error))
        return error ? failed(target)
                     : Error { ErrorCode::FileNotWritten,
                           target.string() + ": cannot copy the web player (the folder exists)" };
    for (std::filesystem::directory_iterator file(player, error), end; !error && file != end;
         file.increment(error)) {
        if (file->is_regular_file(error)
            && !std::filesystem::copy_file(file->path(), target / file->path().filename(), error))
            return failed(target / file->path().filename());
    }
    // An error left after the loop comes from listing the player folder, not from one copy, so it
    // names the player folder.
    if (error)
        return failed(player);
    return {};
}

} // namespace brindlecast::webpage
