// Settings stores as a user may leave them, which QSettings reads with a
// format error and for all they hold anyway: a byte-order mark some editors
// write, a line without "=", a section without its "]", a "# comment", a
// "key:value" line, NUL bytes, random bytes and 10 MB of text. Each holds
// the update server's address (Update/ServerAddress), the setting a user
// edits the store for, and a key of no section (k).
#pragma once

#include <QByteArray>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace zorv::testing {

inline constexpr const char* kUsersServer = "https://the.users.example/zorv";

struct DegradedStore {
    const char* name;
    QByteArray bytes;
    // What the user is told of it: its first line that cannot be kept.
    std::string reason;
};

inline void PrintTo(const DegradedStore& store, std::ostream* out)
{
    *out << store.name;
}

inline QByteArray ServerSection()
{
    return QByteArray("[Update]\nServerAddress=") + kUsersServer + "\n";
}

inline std::vector<DegradedStore> DegradedStores()
{
    QByteArray random;
    std::mt19937 bits(20260101);
    for (int i = 0; i < 4096; ++i)
        random += static_cast<char>(bits() & 0xff);
    QByteArray text = "[General]\nk=v\n";
    const QByteArray line = "Notes typed into the settings by hand, line after line, with no equals sign\n";
    while (text.size() + line.size() < 10 * 1024 * 1024)
        text += line;
    return {
        {"AByteOrderMark", "\xef\xbb\xbf[General]\nk=v\n" + ServerSection(), "line 1 begins with a byte-order mark"},
        {"ALineWithoutEquals", "[General]\nk=v\nthe server is set below\n" + ServerSection(), "line 3 has no \"=\""},
        {"ASectionWithoutItsBracket", "[General\nk=v\n" + ServerSection(),
         "line 1 opens a section without its \"]\""},
        {"AHashComment", "# the server is set by hand\n[General]\nk=v\n" + ServerSection(), "line 1 has no \"=\""},
        {"AKeyColonValue", "[General]\nk=v\nServerAddress:https://elsewhere.example\n" + ServerSection(),
         "line 3 has no \"=\""},
        {"NulBytes", QByteArray("[General]\nk=v\n\0\0\0\0\n", 19) + ServerSection(), "line 3 has no \"=\""},
        {"RandomBytes", "[General]\nk=v\n" + ServerSection() + random, "line "},
        {"TenMegabytesOfText", text + ServerSection(), "line 3 has no \"=\" (and "},
    };
}

} // namespace zorv::testing
