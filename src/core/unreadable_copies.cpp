#include "core/unreadable_copies.h"

#include "core/atomic_file.h"
#include "core/paths.h"

#include <system_error>
#include <vector>

namespace zorv {
namespace {

// Makes room for one more copy: the oldest goes when all are taken, and the
// others close up towards slot 0 in their order, so the next slot after them
// is free. Gives that slot.
int FreeSlot(const std::filesystem::path& path)
{
    std::vector<int> taken;
    for (int slot = 0; slot < kMaxUnreadableCopies; ++slot) {
        if (NameTaken(UnreadableCopyPath(path, slot)))
            taken.push_back(slot);
    }
    std::error_code ec;
    if (static_cast<int>(taken.size()) == kMaxUnreadableCopies) {
        std::filesystem::remove_all(UnreadableCopyPath(path, taken.front()), ec);
        taken.erase(taken.begin());
    }
    int next = 0;
    for (const int slot : taken) {
        const std::filesystem::path closer = UnreadableCopyPath(path, next);
        if (slot != next && !NameTaken(closer))
            std::filesystem::rename(UnreadableCopyPath(path, slot), closer, ec);
        ++next;
    }
    return next;
}

} // namespace

std::filesystem::path UnreadableCopyPath(const std::filesystem::path& path, int slot)
{
    std::filesystem::path copy = path;
    copy += kUnreadableSuffix;
    if (slot > 0)
        copy += "." + std::to_string(slot);
    return copy;
}

std::optional<std::filesystem::path> KeepUnreadableFile(const std::filesystem::path& path)
{
    if (!NameTaken(path))
        return std::nullopt;
    const std::filesystem::path copy = UnreadableCopyPath(path, FreeSlot(path));
    // A slot that could not be freed is never written over.
    if (NameTaken(copy))
        return std::nullopt;
    std::error_code ec;
    std::filesystem::rename(path, copy, ec);
    if (ec)
        return std::nullopt;
    return copy;
}

std::optional<std::filesystem::path> KeepUnreadableBytes(const std::filesystem::path& path, std::string_view bytes,
                                                         std::string& why)
{
    const std::filesystem::path copy = UnreadableCopyPath(path, FreeSlot(path));
    if (NameTaken(copy)) {
        why = "\"" + copy.string() + "\" cannot be made room for";
        return std::nullopt;
    }
    if (const std::optional<FileWriteError> error = WriteFileAtomically(copy, bytes, {}, FileOwner::Program)) {
        why = error->description;
        return std::nullopt;
    }
    return copy;
}

std::string WithKeptFileLine(std::string_view message, const std::optional<std::filesystem::path>& kept)
{
    std::string text(message);
    if (kept)
        text += std::string("\r\n\r\n") + kKeptFileLineStart + kept->string() + ".";
    return text;
}

} // namespace zorv
