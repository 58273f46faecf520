/*
 * Turns values into the text QSettings gives them in an INI file and back, and does the same for
 * keys. Going out, a value becomes a string, marked "@Type(...)" unless it is a plain string,
 * number or bool; the string is then escaped and quoted where it must be, and list items are
 * joined with ", ". Coming in, the escapes are undone and the text is split at unquoted commas,
 * then marked strings become values again.
 */
#include "shell/ini_text.h"

#include <QDataStream>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <utility>

namespace zorv {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int OctalValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

bool IsAsciiLetterOrDigit(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "\x" and the character's number in small hex digits, as QSettings writes it.
QByteArray HexEscape(char16_t c)
{
    // No fixed width: 0x7 gives "\x7", 0xE9 gives "\xe9" and 0x20AC gives "\x20ac", so a hex digit
    // right after it must be escaped as well.
    return "\\x" + QByteArray::number(c, 16);
}

// --- A value's text as a string, before it is escaped ---

// QSettings's own types, written as text; the rest through QDataStream.
QString ValueString(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Each byte becomes one character from 0 to 255, so all of them survive; the escaping
        // writes those below 0x20 or from 0x7F up as "\x..".
        return QStringLiteral("@ByteArray(") + QString::fromLatin1(bytes) + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        // Numbers and bools go out as their toString text, unmarked, so they read back as strings.
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        // A leading "@" is doubled so the text is not taken for a mark: "@home" is written
        // "@@home", and StringValue takes one off again.
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default:
        break;
    }
    // A date-time takes its own mark and stream version Qt_5_6, the rest Qt_4_0; StringValue reads
    // each back at the same version.
    const bool dateTime = value.metaType().id() == QMetaType::QDateTime;
    QByteArray streamed;
    {
        QDataStream out(&streamed, QIODevice::WriteOnly);
        out.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        out << value;
    }
    return QString::fromLatin1(dateTime ? "@DateTime(" : "@Variant(") + QString::fromLatin1(streamed) +
           QLatin1Char(')');
}

// The value a string of the file marks ("@Type(...)"), else the string.
QVariant StringValue(const QString& text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        // inside(n) drops the n-character mark and the closing ")": for "@ByteArray(ab)",
        // inside(11) is "ab".
        const auto inside = [&text](qsizetype from) { return QStringView(text).sliced(from).chopped(1); };
        // The arguments of "@Type(a b c)", split at each space.
        const auto arguments = [&text](qsizetype open) {
            // Takes the text from after the "(" at index open up to the ")": "@Rect(1 2 3 4)" with
            // open 5 gives four arguments. A doubled space makes an extra, empty argument, and the
            // count then fails.
            return QStringView(text).sliced(open + 1).chopped(1).toString().split(QLatin1Char(' '));
        };
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return inside(11).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return inside(8).toString();
        if (text.startsWith(QLatin1String("@Variant(")) || text.startsWith(QLatin1String("@DateTime("))) {
            // The second character tells the two marks apart, and with them the mark's length (10
            // or 9) and the stream version.
            const bool dateTime = text.at(1) == QLatin1Char('D');
            QByteArray streamed = QStringView(text).sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream in(&streamed, QIODevice::ReadOnly);
            in.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant read;
            in >> read;
            return read;
        }
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = arguments(5);
            // A wrong count falls through, and the whole text comes back as a plain string.
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList a = arguments(5);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList a = arguments(6);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    // Also reached by an "@@" text ending in ")": "@@Rect(1 2 3 4)" matches no mark and gives
    // "@Rect(1 2 3 4)".
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1);
    return text;
}

// A list of the file's strings: the strings, each "@@" made "@", unless one
// of them marks a value of its own type, which makes it a list of values.
QVariant ListValue(const QStringList& texts)
{
    // A copy, so that the texts stay whole for StringValue should a mark turn up part-way through.
    QStringList strings = texts;
    for (QString& text : strings) {
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        // A lone "@", or an "@" before anything but "@", makes every item go through StringValue:
        // "a, @Size(1 2)" gives the string "a" and a QSize.
        if (text.size() < 2 || text.at(1) != QLatin1Char('@')) {
            QVariantList values;
            values.reserve(texts.size());
            for (const QString& each : texts)
                values.append(StringValue(each));
            return values;
        }
        text.remove(0, 1);
    }
    return strings;
}

// --- Escaping ---

void AppendEscapedString(const QString& text, QByteArray& out)
{
    // A byte array, a stream and a date are Latin-1 text whose bytes above
    // 0x7E are escaped; every other string is UTF-8.
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant(")) ||
                        text.startsWith(QLatin1String("@DateTime(")));
    // Where this string begins in out, which may already hold earlier list items; the quotes and
    // the space test look only from here.
    const qsizetype start = out.size();
    bool needsQuotes = false;
    // After "\0" or "\x.." a hex digit would be read as part of the escape.
    bool escapeHexDigit = false;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // Any of these quotes the whole string at the end: unquoted, a ";" would end the line and
        // a "," would split the value into a list.
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // The flag stays set through a run of hex digits: "\0" followed by "12" is written
        // "\0\x31\x32".
        if (escapeHexDigit && IsHexDigit(c)) {
            out += HexEscape(c);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            // Control characters without a letter escape, and in a Latin-1 string every character
            // from 0x7F: "é" in a byte array becomes "\xe9".
            if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                out += HexEscape(c);
                escapeHexDigit = true;
            } else if (utf8) {
                out += toUtf8(QStringView(&qc, 1));
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    // Also quoted where the text begins or ends with a space, which the reader would drop from an
    // unquoted value; an empty string gets no quotes.
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// Takes off the spaces and tabs at the end of text, down to limit.
void ChopTrailingSpaces(QString& text, qsizetype limit)
{
    // limit guards what escapes put in: a tab read from "\t" stands below it and stays.
    while (text.size() > limit && (text.back() == QLatin1Char(' ') || text.back() == QLatin1Char('\t')))
        text.chop(1);
}

// Reads a value's text: its string, or the strings of its list (a list
// where the text holds a "," outside quotes).
bool UnescapedStrings(QByteArrayView text, QString& string, QStringList& list)
{
    static constexpr std::array<std::pair<char, char>, 11> kEscapes = {{{'a', '\a'},
                                                                         {'b', '\b'},
                                                                         {'f', '\f'},
                                                                         {'n', '\n'},
                                                                         {'r', '\r'},
                                                                         {'t', '\t'},
                                                                         {'v', '\v'},
                                                                         {'"', '"'},
                                                                         {'?', '?'},
                                                                         {'\'', '\''},
                                                                         {'\\', '\\'}}};
    // SkipSpaces eats blanks at the start, after a closing quote and after a comma; Hex and Octal
    // gather an escape's digits; End stops the loop.
    enum class State { SkipSpaces, Normal, Hex, Octal, End };
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    char16_t escaped = 0;
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    State state = State::SkipSpaces;
    while (state != State::End) {
        switch (state) {
        case State::SkipSpaces:
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
                ++i;
            state = State::Normal;
            break;
        case State::Normal: {
            // All the string holds so far, up to and past the last escape, is kept from the
            // trailing-blank chop.
            chopLimit = string.size();
            state = State::End;
            bool again = false;
            while (i < text.size() && !again) {
                const char c = text[i];
                if (c == '\\') {
                    ++i;
                    if (i >= text.size())
                        return isList ? (list.append(string), true) : false;
                    const char e = text[i++];
                    bool known = false;
                    for (const auto& [letter, meaning] : kEscapes) {
                        if (e == letter) {
                            string += QLatin1Char(meaning);
                            known = true;
                        }
                    }
                    if (known) {
                        state = State::Normal;
                        again = true;
                        continue;
                    }
                    // "\x" with no hex digit after it yields nothing: "\xg" gives "g".
                    if (e == 'x') {
                        escaped = 0;
                        if (i >= text.size())
                            return isList ? (list.append(string), true) : false;
                        if (IsHexDigit(static_cast<unsigned char>(text[i]))) {
                            state = State::Hex;
                            again = true;
                            continue;
                        }
                    } else if (OctalValue(e) >= 0) {
                        // The escape's first digit is e itself: "\101" gives "A".
                        escaped = static_cast<char16_t>(OctalValue(e));
                        state = State::Octal;
                        again = true;
                        continue;
                    } else if (e == '\n' || e == '\r') {
                        // A line continued: "\n", "\r", "\r\n" and "\n\r" end a line.
                        if (i < text.size() && (text[i] == '\n' || text[i] == '\r') && text[i] != e)
                            ++i;
                    }
                    // An unknown escape such as "\q" yields nothing, and a continued line yields
                    // no break.
                    chopLimit = string.size();
                } else if (c == '"') {
                    ++i;
                    quoted = true;
                    inQuotes = !inQuotes;
                    if (!inQuotes) {
                        // Blanks after a closing quote are skipped, so a quoted a followed by a
                        // space and b reads as "ab".
                        state = State::SkipSpaces;
                        again = true;
                    }
                } else if (c == ',' && !inQuotes) {
                    // An unquoted item loses its trailing blanks at the comma: "a ,b" gives "a"
                    // and "b".
                    if (!quoted)
                        ChopTrailingSpaces(string, chopLimit);
                    if (!isList) {
                        isList = true;
                        list.clear();
                    }
                    list.append(string);
                    string.clear();
                    quoted = false;
                    ++i;
                    state = State::SkipSpaces;
                    again = true;
                } else {
                    // Plain bytes up to the next backslash, quote or comma are decoded as UTF-8
                    // together.
                    qsizetype j = i + 1;
                    while (j < text.size() && text[j] != '\\' && text[j] != '"' && text[j] != ',')
                        ++j;
                    string += fromUtf8(text.sliced(i, j - i));
                    i = j;
                }
            }
            if (!again && !quoted)
                ChopTrailingSpaces(string, chopLimit);
            break;
        }
        case State::Hex:
        case State::Octal: {
            const bool hex = state == State::Hex;
            // Digits are taken while they last: "\x41" followed by "g" gives "A" and then "g".
            const int digit = i < text.size() ? (hex ? HexValue(text[i]) : OctalValue(text[i])) : -1;
            if (digit >= 0) {
                escaped = static_cast<char16_t>(escaped * (hex ? 16 : 8) + digit);
                ++i;
                break;
            }
            string += QChar(escaped);
            state = i < text.size() ? State::Normal : State::End;
            break;
        }
        case State::End:
            break;
        }
    }
    // The last item, after the last comma, joins the list; without a comma, false is returned and
    // string holds the value.
    if (isList)
        list.append(string);
    return isList;
}

} // namespace

QByteArray IniKeyText(const QString& key)
{
    QByteArray text;
    text.reserve(key.size() * 3 / 2);
    for (const QChar qc : key) {
        char16_t c = qc.unicode();
        if (c == '/') {
            text += '\\';
        } else if (IsAsciiLetterOrDigit(c) || c == '_' || c == '-' || c == '.') {
            text += static_cast<char>(c);
        } else if (c <= 0xFF) {
            text += '%';
            text += kHexDigits[c / 16];
            text += kHexDigits[c % 16];
        } else {
            // Beyond Latin-1, a character is written as "%U" and four digits, filled from the
            // right: "€" (0x20AC) gives "%U20AC".
            text += "%U";
            char digits[4];
            for (int d = 3; d >= 0; --d) {
                digits[d] = kHexDigits[c % 16];
                c = static_cast<char16_t>(c / 16);
            }
            text.append(digits, 4);
        }
    }
    return text;
}

QString IniKey(QByteArrayView text)
{
    const QString decoded = QString::fromUtf8(text);
    QString key;
    key.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded.at(i);
        if (c == QLatin1Char('\\')) {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == decoded.size() - 1) {
            key += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded.at(i + 1) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // With too few characters left, or digits that do not parse, the "%" is kept and reading
        // goes on with the next character: "%zz" stays "%zz".
        const ushort code =
            first + digits <= decoded.size() ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            key += QLatin1Char('%');
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

QByteArray IniValueText(const QVariant& value)
{
    QByteArray text;
    const int type = value.metaType().id();
    // One string alone is written as a string, not as a list of one.
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        // Reached by every QStringList, so a list of one, ["x"], is written "x"; a QVariantList of
        // exactly one item does not come here and is streamed whole as "@Variant(...)".
        const QVariantList items = value.toList();
        // An empty list of either kind is written "@Invalid()", which reads back as an invalid
        // QVariant.
        if (items.isEmpty())
            return "@Invalid()";
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i != 0)
                text += ", ";
            AppendEscapedString(ValueString(items[i]), text);
        }
        return text;
    }
    AppendEscapedString(ValueString(value), text);
    return text;
}

QVariant IniValue(QByteArrayView text)
{
    QString string;
    QStringList list;
    return UnescapedStrings(text, string, list) ? ListValue(list) : StringValue(string);
}

// Drops leading, doubled and trailing "/": "//a//b/" gives "a/b", and a key of only "/" gives the
// empty key.
QString NormalizedIniKey(const QString& key)
{
    QString normal;
    normal.reserve(key.size());
    for (const QChar c : key) {
        if (c == QLatin1Char('/') && (normal.isEmpty() || normal.back() == QLatin1Char('/')))
            continue;
        normal += c;
    }
    if (normal.endsWith(QLatin1Char('/')))
        normal.chop(1);
    return normal;
}

} // namespace zorv
