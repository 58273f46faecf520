// The settings store's own reader and writer of Qt's INI format, against
// QSettings itself: what QSettings writes is written byte for byte, for
// every value type the program stores and more; what QSettings reads in a
// file is read, value for value, in files written by hand and in files
// QSettings reads with a format error; and of those, what the store
// written anew would not keep is said, line and reason.
#include "common/read_by_qt.h"
#include "common/scratch_folder.h"
#include "shell/ini_settings.h"
#include "shell/ini_text.h"

#include <QDateTime>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zorv::testing {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& path)
{
    return QFile::decodeName(path.c_str());
}

// A key read that QSettings can look up: one it does not make another by
// taking "//" for "/" or dropping a "/" at either end (nor an empty one).
bool Reachable(const QString& key)
{
    return !key.isEmpty() && NormalizedIniKey(key) == key;
}

// Each file QSettings reads or writes bears a name of its own: QSettings
// keeps what it read of a file for the next QSettings of the same name.
class QtFiles {
  public:
    fs::path next() { return scratch.path() / ("settings-" + std::to_string(++count_) + ".ini"); }

    QByteArray writtenByQt(const std::vector<std::pair<QString, QVariant>>& values)
    {
        const fs::path file = next();
        {
            QSettings qt(Q(file), QSettings::IniFormat);
            for (const auto& [key, value] : values)
                qt.setValue(key, value);
        }
        QFile in(Q(file));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(none)");
    }

    // Every key QSettings reads in bytes and can look up, with its value;
    // and its status.
    std::pair<std::vector<std::pair<QString, QVariant>>, QSettings::Status> readByQt(const QByteArray& bytes)
    {
        QSettings::Status status = QSettings::NoError;
        std::vector<std::pair<QString, QVariant>> all = AllReadByQt(scratch.path(), bytes, &status);
        std::erase_if(all, [](const auto& read) { return !Reachable(read.first); });
        return {all, status};
    }

    ScratchFolder scratch;

  private:
    int count_ = 0;
};

std::vector<std::pair<QString, QVariant>> ReadByUs(const IniSettings& settings)
{
    std::vector<std::pair<QString, QVariant>> all;
    for (const QString& key : settings.keys()) {
        if (Reachable(key))
            all.emplace_back(key, *settings.value(key));
    }
    return all;
}

// --- Written byte for byte as QSettings writes ---

struct Written {
    const char* name;
    std::vector<std::pair<QString, QVariant>> values;
};

void PrintTo(const Written& c, std::ostream* out)
{
    *out << c.name;
}

class WrittenAsQtWritesTest : public ::testing::TestWithParam<Written> {};

TEST_P(WrittenAsQtWritesTest, ByteForByte)
{
    QtFiles files;
    IniSettings ours;
    for (const auto& [key, value] : GetParam().values)
        ours.set(key, value);
    const QByteArray qt = files.writtenByQt(GetParam().values);
    EXPECT_EQ(ours.bytes().toStdString(), qt.toStdString());
    // And read back as QSettings reads it.
    const IniReading read = ReadIniSettings(qt);
    EXPECT_EQ(read.unkept, "");
    EXPECT_EQ(ReadByUs(read.settings), files.readByQt(qt).first);
}

const QString kNul = QString(QChar(0));

// The values the program stores (strings, byte arrays, switches), the
// awkward ones among them, and the other types QSettings writes.
INSTANTIATE_TEST_SUITE_P(
    Values, WrittenAsQtWritesTest,
    ::testing::Values(
        Written{"Strings",
                {{QStringLiteral("Update/ServerAddress"), QStringLiteral("https://updates.example/zorv?x=1&y=2")},
                 {QStringLiteral("FeedLibraries/BuiltInPassword"), QStringLiteral("pa ss;wo=rd\"")},
                 {QStringLiteral("Recent Files/RecentFile1"), QStringLiteral("/home/u/Herds/Ünïcode herd.zsim")},
                 {QStringLiteral("Recent Files/RecentFile2"), QStringLiteral("C:\\Herds\\Dairy, Herd.zsim")},
                 {QStringLiteral("Recent Files/RecentFile3"), QStringLiteral(" leading and trailing ")},
                 {QStringLiteral("Recent Files/RecentFile4"), QStringLiteral("@at the start")},
                 {QStringLiteral("Recent Files/RecentFile5"), QStringLiteral("")},
                 {QStringLiteral("Recent Files/RecentFile6"), QStringLiteral("tab\tnew\nline\rcr\a\b\f\v\x01\x1f\x7f")},
                 {QStringLiteral("Recent Files/RecentFile7"), QStringLiteral("nul") + kNul + QStringLiteral("abc")},
                 {QStringLiteral("Recent Files/RecentFile8"), QString::fromUtf8("emoji \xf0\x9f\x90\x84 cow")},
                 {QStringLiteral("Recent Files/RecentFile9"), QStringLiteral("a \"quoted\" \\ back")},
                 {QStringLiteral("Recent Files/RecentFile10"), QStringLiteral("semi;colon")}}},
        Written{"ByteArrays",
                {{QStringLiteral("EndedSession/20260101000000000-1/SimulationFolder"), QByteArray("/home/u/Herds \xe9/")},
                 {QStringLiteral("EndedSession/20260101000000000-1/SimulationFileName"), QByteArray("Dairy Herd.zsim")},
                 {QStringLiteral("EndedSession/20260101000000000-1/KeptFile"),
                  QByteArray("/home/u/.local/share/PEXO/ZORV Files/Ended Sessions/Dairy Herd (ended 1).zsim")},
                 {QStringLiteral("EndedSession/20260101000000000-1/FileState"), QByteArray("sha256:0a1b2c")},
                 {QStringLiteral("EndedSession/20260101000000000-1/NotKept"), QByteArray("the disk, is full; =")},
                 {QStringLiteral("Windows/frmInputs/Geometry"), QByteArray("\x01\xd9\xd0\xcb\x00\x03\x00\x00", 8)},
                 {QStringLiteral("Bytes/Digits"), QByteArray("\x01" "23\x00" "45", 6)},
                 {QStringLiteral("Bytes/Empty"), QByteArray()},
                 {QStringLiteral("Bytes/High"), QByteArray("\x7f\x80\xfe\xff")}}},
        Written{"Switches",
                {{QStringLiteral("EndedSession/20260101000000000-1/KeptByAnEnd"), false},
                 {QStringLiteral("EndedSession/20260101000000000-1/Locked"), true},
                 {QStringLiteral("EndedSession/20260101000000000-1/AutoSave"), true}}},
        Written{"OtherTypes",
                {{QStringLiteral("Numbers/Count"), 42},
                 {QStringLiteral("Numbers/Negative"), -7},
                 {QStringLiteral("Numbers/Big"), Q_INT64_C(1234567890123)},
                 {QStringLiteral("Numbers/Half"), 0.5},
                 {QStringLiteral("Numbers/Quarter"), 0.25f},
                 {QStringLiteral("Numbers/Unsigned"), 7u},
                 {QStringLiteral("Lists/Names"), QStringList{QStringLiteral("a"), QStringLiteral("b, c")}},
                 {QStringLiteral("Lists/One"), QStringList{QStringLiteral("only")}},
                 {QStringLiteral("Lists/None"), QStringList{}},
                 {QStringLiteral("Lists/AtSigns"), QStringList{QStringLiteral("@a"), QStringLiteral(" b ")}},
                 {QStringLiteral("Shapes/Place"), QRect(10, -20, 300, 400)},
                 {QStringLiteral("Shapes/Size"), QSize(640, 480)},
                 {QStringLiteral("Shapes/Point"), QPoint(-3, 4)},
                 {QStringLiteral("Times/Kept"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)},
                 {QStringLiteral("Nothing/Invalid"), QVariant()}}},
        Written{"Keys",
                {{QStringLiteral("General/k"), QStringLiteral("the section named General")},
                 {QStringLiteral("top"), QStringLiteral("no section")},
                 {QStringLiteral("Top"), QStringLiteral("another case")},
                 {QStringLiteral("a b/c d"), QStringLiteral("spaces")},
                 {QStringLiteral("a/b/c/d"), QStringLiteral("deep")},
                 {QStringLiteral("a/x"), QStringLiteral("a before a b")},
                 {QString::fromUtf8("Ünï/cödé%=;"), QStringLiteral("escaped")},
                 {QString::fromUtf8("z/\xf0\x9f\x90\x84"), QStringLiteral("beyond the first plane")},
                 {QStringLiteral("B/_-."), QStringLiteral("as they are")}}}),
    [](const ::testing::TestParamInfo<Written>& info) { return info.param.name; });

// --- Read as QSettings reads ---

struct Read {
    const char* name;
    QByteArray bytes;
    // What the store written anew would not keep; empty where nothing.
    std::string unkept;
};

void PrintTo(const Read& c, std::ostream* out)
{
    *out << c.name;
}

class ReadAsQtReadsTest : public ::testing::TestWithParam<Read> {};

// Every key QSettings reads, with its value; the store written from what
// was read reads back the same, with no format error and nothing unkept.
TEST_P(ReadAsQtReadsTest, ValueForValue)
{
    const Read& c = GetParam();
    QtFiles files;
    const IniReading ours = ReadIniSettings(c.bytes);
    const auto [qt, status] = files.readByQt(c.bytes);
    EXPECT_EQ(ReadByUs(ours.settings), qt);
    EXPECT_EQ(ours.unkept, c.unkept);
    const QByteArray written = ours.settings.bytes();
    const auto [again, writtenStatus] = files.readByQt(written);
    EXPECT_EQ(again, qt) << written.toStdString();
    EXPECT_EQ(writtenStatus, QSettings::NoError) << written.toStdString();
    const IniReading ourAgain = ReadIniSettings(written);
    EXPECT_EQ(ourAgain.unkept, "");
    EXPECT_EQ(ourAgain.settings, ours.settings);
    EXPECT_EQ(ourAgain.settings.bytes(), written);
}

// A literal's bytes, NULs and all.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

// Random bytes, the same at every run.
QByteArray RandomBytes(std::size_t count)
{
    std::mt19937 random(20260101);
    QByteArray bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes += static_cast<char>(random() & 0xff);
    return bytes;
}

// Lines of text without "=", up to 10 MB, between two settings.
QByteArray TenMegabytesOfText()
{
    QByteArray bytes = "[General]\nfirst=1\n";
    const QByteArray line = "The quick brown fox jumps over the lazy dog, again and again (no equals sign)\n";
    while (bytes.size() + line.size() < 10 * 1024 * 1024)
        bytes += line;
    return bytes + "[Update]\nServerAddress=https://updates.example/\n";
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, ReadAsQtReadsTest,
    ::testing::Values(
        Read{"Spaces", "[General]\n  key  =  value with spaces  \n[ A ]\n x = 1 \n", ""},
        Read{"CrLfAndCr", "[General]\r\na=1\r\nb=2\rc=3\r\n", ""},
        Read{"Quotes", "[General]\na=\"x; y, z = w\"\nb=\" lead\"\nc=\"multi\nline\"\nd=\"a\"\"b\"\n", ""},
        Read{"Escapes", "[General]\na=\\x41\\102\\0\\n\\t\\\\\\\"\\?\\'\\q\nb=\\x\nc=x\\\n y\n", ""},
        Read{"Lists", "[General]\na=1, 2 , \" 3 \"\nb=@a, b\nc=@@a, b\nd=,\n", ""},
        Read{"Types",
             "[General]\na=@ByteArray(\\x1\\xff)\nb=@Rect(1 2 3 4)\nc=@Size(1 2)\nd=@Point(1 2)\ne=@Invalid()\n"
             "f=@@at\ng=@String(x\\0y)\nh=@Rect(1 2)\ni=@Other(x)\n",
             ""},
        Read{"Sections",
             "top=1\n[GENERAL]\nmore=2\n[%General]\nnamed=3\n[a%20b]\nc%20d=4\n[x]\nsub\\key=5\n[x]\nagain=6\n", ""},
        Read{"Empty", "", ""},
        Read{"OnlySections", "[A]\n[B]\n", ""},
        Read{"SemicolonComment", "; a comment\n[General]\na=1 ; and another\nb=2\n",
             "line 1 has a comment, which ZORV does not keep (and 1 more line ZORV cannot keep as it is)"},
        Read{"TheSameKeyTwice", "[General]\na=1\na=2\n", "line 3 sets \"a\" again, as line 2 did"},
        Read{"AQuoteRunningToTheEnd", "[General]\na=\"open\nb=2\n", ""},
        Read{"ABackslashAtTheEnd", "[General]\na=x\\", ""},
        Read{"ByteOrderMark", "\xef\xbb\xbf[General]\nk=v\n", "line 1 begins with a byte-order mark"},
        Read{"ALineWithoutEquals", "[General]\nk=v\njust words\n[Update]\nServerAddress=https://a.example/\n",
             "line 3 has no \"=\""},
        Read{"ASectionWithoutItsBracket", "[General\nk=v\n[Update\nServerAddress=x\n",
             "line 1 opens a section without its \"]\" (and 1 more line ZORV cannot keep as it is)"},
        Read{"AHashComment", "# written by hand\n[General]\nk=v\n", "line 1 has no \"=\""},
        Read{"AColonInsteadOfEquals", "[General]\nk:v\nk2=v2\n", "line 2 has no \"=\""},
        Read{"NulBytes", Bytes("[General]\nk=v\0w\n\0\0\0\nx\0y=1\n"),
             "line 3 has no \"=\""},
        Read{"NoNameBeforeEquals", "[General]\n=v\nk=w\n", "line 2 has no name before its \"=\""},
        Read{"MoreAfterTheBracket", "[A] junk\nk=v\n", "line 1 has more after its section's \"]\""},
        Read{"NotUtf8", "[General]\n\xff\xfe=v\n[\xc3]\nk=w\n",
             "line 2 is not UTF-8 text (and 1 more line ZORV cannot keep as it is)"}),
    [](const ::testing::TestParamInfo<Read>& info) { return info.param.name; });

// Random bytes and 10 MB of text: read for all QSettings reads in them,
// and something said of them.
TEST(DegradedIniTest, RandomBytesAndTenMegabytesOfTextAreReadForAllTheyHold)
{
    for (const QByteArray& bytes : {RandomBytes(4096), TenMegabytesOfText()}) {
        QtFiles files;
        const IniReading ours = ReadIniSettings(bytes);
        const auto [qt, status] = files.readByQt(bytes);
        EXPECT_EQ(status, QSettings::FormatError);
        EXPECT_EQ(ReadByUs(ours.settings), qt);
        EXPECT_NE(ours.unkept, "");
        const QByteArray written = ours.settings.bytes();
        const auto [again, writtenStatus] = files.readByQt(written);
        EXPECT_EQ(again, qt);
        EXPECT_EQ(writtenStatus, QSettings::NoError);
        EXPECT_EQ(ReadIniSettings(written).unkept, "");
    }
    EXPECT_EQ(ReadIniSettings(TenMegabytesOfText()).unkept,
              "line 3 has no \"=\" (and 134431 more lines ZORV cannot keep as they are)");
}

// --- Changes ---

// A value set to what is held, and a key removed that is not held, are
// no change.
TEST(IniSettingsTest, AChangeToWhatIsHeldIsNone)
{
    IniSettings settings = ReadIniSettings("[A]\nk=v\nb=@ByteArray(x)\nt=true\n").settings;
    EXPECT_FALSE(settings.set(QStringLiteral("A/k"), QStringLiteral("v")));
    EXPECT_FALSE(settings.set(QStringLiteral("A/b"), QByteArray("x")));
    EXPECT_FALSE(settings.set(QStringLiteral("A/t"), true));
    EXPECT_TRUE(settings.set(QStringLiteral("A/b"), QStringLiteral("x"))) << "a string is not a byte array";
    EXPECT_FALSE(settings.remove(QStringLiteral("A/missing")));
    EXPECT_FALSE(settings.remove(QStringLiteral("B")));
    EXPECT_TRUE(settings.remove(QStringLiteral("A")));
    EXPECT_FALSE(settings.clear());
}

// A value nothing changes keeps the text it was read with: a type the
// program does not know comes back as it was.
TEST(IniSettingsTest, AValueNothingChangesKeepsItsText)
{
    const QByteArray bytes = "[A]\nother=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\bUnknown\\0\\0\\0\\0)\nk=  v  \n";
    IniSettings settings = ReadIniSettings(bytes).settings;
    settings.set(QStringLiteral("A/new"), 1);
    EXPECT_EQ(settings.bytes().toStdString(),
              "[A]\nk=  v  \nnew=1\nother=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\bUnknown\\0\\0\\0\\0)\n");
}

TEST(IniSettingsTest, ChildGroupsAreThoseUnderThePrefixInTheOrderOfTheirNames)
{
    const IniSettings settings =
        ReadIniSettings("[E]\nb\\x=1\na\\y=2\na\\z=3\nk=4\n[F]\nc\\d\\e=5\n").settings;
    EXPECT_EQ(settings.childGroups(QString()), (QStringList{QStringLiteral("E"), QStringLiteral("F")}));
    EXPECT_EQ(settings.childGroups(QStringLiteral("E/")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(settings.childGroups(QStringLiteral("F/c/")), QStringList{QStringLiteral("d")});
    EXPECT_EQ(NormalizedIniKey(QStringLiteral("//a///b/")), QStringLiteral("a/b"));
}

} // namespace
} // namespace zorv::testing
