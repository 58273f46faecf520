#include "shell/ini_settings.h"

#include "shell/ini_text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zorv {
namespace {

constexpr char kByteOrderMark[] = "\xef\xbb\xbf";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One line of the file as QSettings reads it: from its first character
// that is not a space to its end (a line break or a ";" outside quotes, the
// end of the file); a line break inside quotes, or after "\", continues it.
// A line beginning with ";" is a comment and passed over.
struct ScannedLine {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;  // the first "=" outside quotes
    qsizetype comment = -1; // a comment passed over before the line
    // The file ends inside quotes or after a lone "\": the line read
    // again with more after it would run on into what follows.
    bool open = false;
};

ScannedLine ScanLine(QByteArrayView data, qsizetype& pos)
{
    const qsizetype n = data.size();
    ScannedLine line;
    bool inQuotes = false;
    qsizetype start = pos;
    while (start < n && IsSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < n) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i >= n) {
                line.open = true;
                continue;
            }
            const char escaped = data[i++];
            if (i < n && ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                if (line.comment < 0)
                    line.comment = i - 1;
                while (i < n && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < n && IsSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    line.open = line.open || inQuotes;
    pos = i;
    line.start = start;
    line.length = i - start;
    return line;
}

// The number of the line at each offset, from 1, for offsets that grow:
// "\n", "\r\n" and a lone "\r" each end a line.
class LineNumbers {
  public:
    explicit LineNumbers(QByteArrayView data) : data_(data) {}
    qsizetype at(qsizetype offset)
    {
        if (offset < at_) {
            at_ = 0;
            line_ = 1;
        }
        for (; at_ < offset && at_ < data_.size(); ++at_) {
            const char c = data_[at_];
            if (c == '\n' || (c == '\r' && (at_ + 1 >= data_.size() || data_[at_ + 1] != '\n')))
                ++line_;
        }
        return line_;
    }

  private:
    QByteArrayView data_;
    qsizetype at_ = 0;
    qsizetype line_ = 1;
};

// What the settings written anew would not keep: the first line of it,
// and how many lines there are of it.
class Unkept {
  public:
    void note(qsizetype line, const std::string& what)
    {
        if (line == last_)
            return;
        last_ = line;
        ++lines_;
        if (first_.empty())
            first_ = "line " + std::to_string(line) + " " + what;
    }
    std::string text() const
    {
        if (lines_ <= 1)
            return first_;
        return first_ + " (and " + std::to_string(lines_ - 1) + " more " + (lines_ == 2 ? "line" : "lines") +
               " ZORV cannot keep as " + (lines_ == 2 ? "it is" : "they are") + ")";
    }

  private:
    std::string first_;
    qsizetype lines_ = 0;
    qsizetype last_ = 0;
};

// The section a line "[name]" begins, as the prefix of its keys: none for
// "[General]" (in any case), else the name and "/".
QString SectionPrefix(QByteArrayView name)
{
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    // A section of that name is written "[%General]".
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
    return IniKey(name) + QLatin1Char('/');
}

} // namespace

std::optional<QVariant> IniSettings::value(const QString& key) const
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return std::nullopt;
    return found->second.value;
}

bool IniSettings::contains(const QString& key) const
{
    return entries_.contains(key);
}

bool IniSettings::set(const QString& key, const QVariant& value)
{
    Entry entry{value, IniValueText(value)};
    const auto [at, made] = entries_.try_emplace(key, entry);
    if (made)
        return true;
    if (at->second == entry)
        return false;
    at->second = std::move(entry);
    return true;
}

bool IniSettings::remove(const QString& key)
{
    bool removed = entries_.erase(key) > 0;
    const QString under = key + QLatin1Char('/');
    for (auto at = entries_.lower_bound(under); at != entries_.end() && at->first.startsWith(under);) {
        at = entries_.erase(at);
        removed = true;
    }
    return removed;
}

bool IniSettings::clear()
{
    const bool any = !entries_.empty();
    entries_.clear();
    return any;
}

QStringList IniSettings::childGroups(const QString& prefix) const
{
    QStringList groups;
    for (auto at = entries_.lower_bound(prefix); at != entries_.end() && at->first.startsWith(prefix); ++at) {
        const QStringView rest = QStringView(at->first).sliced(prefix.size());
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        if (slash < 0)
            continue;
        const QString group = rest.first(slash).toString();
        if (!groups.contains(group))
            groups.append(group);
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

QStringList IniSettings::keys() const
{
    QStringList all;
    for (const auto& [key, entry] : entries_)
        all.append(key);
    return all;
}

QByteArray IniSettings::bytes() const
{
    // Each key's section (the part before its first "/") and its name in it.
    struct Line {
        QStringView section;
        QStringView name;
        const Entry* entry;
    };
    std::vector<Line> lines;
    lines.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        const QStringView all(key);
        lines.push_back(slash < 0 ? Line{QStringView(), all, &entry}
                                  : Line{all.first(slash), all.sliced(slash + 1), &entry});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        if (a.section != b.section)
            return a.section < b.section;
        return a.name < b.name;
    });
    QByteArray bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 || lines[i].section != lines[i - 1].section) {
            const QByteArray name = IniKeyText(lines[i].section.toString());
            if (i != 0)
                bytes += '\n';
            if (name.isEmpty())
                bytes += "[General]";
            else if (name.compare("general", Qt::CaseInsensitive) == 0)
                bytes += "[%General]";
            else
                bytes += '[' + name + ']';
            bytes += '\n';
        }
        bytes += IniKeyText(lines[i].name.toString());
        bytes += '=';
        bytes += lines[i].entry->text;
        bytes += '\n';
    }
    return bytes;
}

bool IniSettings::operator==(const IniSettings& other) const
{
    return entries_ == other.entries_;
}

IniReading ReadIniSettings(QByteArrayView bytes)
{
    IniReading reading;
    Unkept unkept;
    LineNumbers lines(bytes);
    const qsizetype skipped = bytes.startsWith(kByteOrderMark) ? 3 : 0;
    if (skipped > 0)
        unkept.note(1, "begins with a byte-order mark");
    const QByteArrayView data = bytes.sliced(skipped);
    std::map<QString, IniSettings::Entry>& entries = reading.settings.entries_;
    std::map<QString, qsizetype> setOn; // the line each key was read from
    QString section;
    qsizetype pos = 0;
    for (;;) {
        const ScannedLine scanned = ScanLine(data, pos);
        if (scanned.comment >= 0)
            unkept.note(lines.at(skipped + scanned.comment), "has a comment, which ZORV does not keep");
        if (scanned.length == 0)
            break;
        const qsizetype on = lines.at(skipped + scanned.start);
        const QByteArrayView line = data.sliced(scanned.start, scanned.length);
        if (line.startsWith('[')) {
            qsizetype close = line.indexOf(']');
            if (close < 0) {
                unkept.note(on, "opens a section without its \"]\"");
                close = line.size();
            } else if (!line.sliced(close + 1).trimmed().isEmpty()) {
                unkept.note(on, "has more after its section's \"]\"");
            }
            const QByteArrayView name = line.first(close).sliced(1).trimmed();
            if (!name.isValidUtf8())
                unkept.note(on, "is not UTF-8 text");
            section = SectionPrefix(name);
            continue;
        }
        if (scanned.equals < 0) {
            unkept.note(on, "has no \"=\"");
            continue;
        }
        const QByteArrayView name = line.first(scanned.equals - scanned.start).trimmed();
        const QByteArrayView text = line.sliced(scanned.equals - scanned.start + 1);
        if (name.isEmpty()) {
            unkept.note(on, "has no name before its \"=\"");
            continue;
        }
        if (!name.isValidUtf8())
            unkept.note(on, "is not UTF-8 text");
        const QString key = section + IniKey(name);
        const QVariant value = IniValue(text);
        // A text that would run on into the next line once more follows it
        // is written as QSettings would write its value.
        QByteArray written = scanned.open ? IniValueText(value) : text.toByteArray();
        const auto [earlier, first] = setOn.try_emplace(key, on);
        if (!first)
            unkept.note(on, "sets \"" + key.toStdString() + "\" again, as line " + std::to_string(earlier->second) +
                                " did");
        entries[key] = {value, std::move(written)};
    }
    reading.unkept = unkept.text();
    return reading;
}

} // namespace zorv
