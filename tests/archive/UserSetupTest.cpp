#include "archive/UserSetup.h"

#include "archive/LineFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// In order: an empty line, language, style, path, five indices and eight switches. An empty path
// is written as "0", and the 3D and colour indices default to 1, not 0.
const QByteArray kDefaultsFile = invertedLines({"", "anglicky", "klasicky", "0", "0", "0", "1", "1",
                                                "0", "0", "1", "1", "0", "1", "1", "1", "1"});

} // namespace

TEST(UserSetup, TheDefaultsAreWrittenLineByLine)
{
    EXPECT_EQ(encodeUserSetup(UserSetup{}), kDefaultsFile);
    EXPECT_EQ(parseUserSetup(kDefaultsFile), UserSetup{});
}

TEST(UserSetup, EveryValueSurvivesARoundTrip)
{
    // Every field is given a value other than its default, so one that is dropped on writing or
    // reading cannot go unnoticed.
    UserSetup s;
    s.Jazyk = Jazyk_cesky;
    s.Styl = Styl_moderny;
    s.Source_FilePath = QStringLiteral("/home/jana/Dokumenty/Autá ő.vks");
    s.GrafTypeIndex = 3;
    s.GrafSubIndex = 6;
    s.Graf3DIndex = 0;
    s.GrafColorIndex = 9;
    s.ActualKMIndex = 12;
    s.DeletingFree = true;
    s.GridTable = false;
    s.ExportWithPassword = false;
    s.ShowLastDate = true;
    s.ShowActualGraph = false;
    s.UseHotkeys = false;
    s.StructuralInfo = false;
    s.CountFuelInCosts = false;
    const QByteArray bytes = encodeUserSetup(s);
    EXPECT_EQ(bytes,
              invertedLines({"", "cesky", "moderny", "/home/jana/Dokumenty/Aut\xE1 \xF5.vks", "3",
                             "6", "0", "9", "12", "1", "0", "0", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(parseUserSetup(bytes), s);
}

TEST(UserSetup, APathTheCodePageCannotHoldComesBackWhole)
{
    // The last two need escaping for other reasons than foreign letters: ňő inverts to CR LF and
    // would end the line, and a leading asterisk would be taken for the mark of the escaped form.
    for (const char *path : {"/home/ivan/Документы/машина.vks", "/home/eleni/Έγγραφα/α.vks",
                             "/home/李/车.vks", "/d/100%/Д 🚗.vks", "/d/koňő.vks", "*rel.vks"}) {
        UserSetup s;
        s.Source_FilePath = QString::fromUtf8(path);
        const QByteArray bytes = encodeUserSetup(s);
        LineReader lines(bytes);
        for (int i = 0; i < 3; ++i)
            lines.next();
        const QByteArrayView line4 = lines.nextOrEmpty();
        EXPECT_TRUE(line4.startsWith('*')) << path;
        EXPECT_TRUE(std::all_of(line4.begin(), line4.end(), [](char c) {
            // Printable ASCII without the space. Bytes from 128 up fail whether char is signed
            // (negative) or unsigned (above 126), so no letter that inverts to CR or LF can occur.
            return c > 32 && c < 127;
        })) << path;
        EXPECT_EQ(parseUserSetup(bytes).Source_FilePath, s.Source_FilePath) << path;
    }
}

TEST(UserSetup, NoArchiveHasOneMeaningInEitherFormOfThePath)
{
    // %30 is the escaped digit 0, so the first three say "0" in different ways and the last is an
    // escaped path with nothing in it.
    for (const char *line : {"0", "*0", "*%30", "*"}) {
        const QByteArray bytes = invertedLines({"", "anglicky", "klasicky", line, "0", "0", "1",
                                                "1", "0", "0", "1", "1", "0", "1", "1", "1", "1"});
        const UserSetup read = parseUserSetup(bytes);
        EXPECT_TRUE(read.Source_FilePath.isEmpty()) << line;
        // Whichever form was read, writing settles on the plain "0".
        EXPECT_EQ(encodeUserSetup(read), kDefaultsFile) << line;
        EXPECT_EQ(parseUserSetup(encodeUserSetup(read)), read) << line;
    }
}

TEST(UserSetup, ReadingFollowsTheFileRules)
{
    const struct {
        const char *what;
        QByteArray bytes;
        // Fields a case leaves alone are compared too and must keep their defaults. An empty
        // function thus demands the defaults throughout, even where earlier lines held a valid
        // language, style and path.
        std::function<void(UserSetup &)> expect; // changes to the defaults
    } cases[] = {
        {"line 1 is skipped, whatever it holds",
         invertedLines({"junk", "slovensky", "jednoduchy", "/a.vks", "1", "2", "0", "3", "4", "1",
                        "0", "0", "1", "0", "0", "0", "0"}),
         [](UserSetup &s) {
             s.Jazyk = Jazyk_slovensky;
             s.Styl = Styl_jednoduchy;
             s.Source_FilePath = QStringLiteral("/a.vks");
             s.GrafTypeIndex = 1;
             s.GrafSubIndex = 2;
             s.Graf3DIndex = 0;
             s.GrafColorIndex = 3;
             s.ActualKMIndex = 4;
             s.DeletingFree = true;
             s.GridTable = false;
             s.ExportWithPassword = false;
             s.ShowLastDate = true;
             s.ShowActualGraph = false;
             s.UseHotkeys = false;
             s.StructuralInfo = false;
             s.CountFuelInCosts = false;
         }},
        {"a number line that does not convert gives every default",
         invertedLines({"", "cesky", "moderny", "/a.vks", "1", "1", "x", "1", "1", "1"}),
         [](UserSetup &) {}},
        {"the switches of a file that ends after line 9 are on",
         invertedLines({"", "cesky", "moderny", "0", "0", "0", "0", "0", "0"}),
         [](UserSetup &s) {
             s.Jazyk = Jazyk_cesky;
             s.Styl = Styl_moderny;
             s.Graf3DIndex = 0;
             s.GrafColorIndex = 0;
             // A missing switch line counts as on, which is not the same as its default:
             // DeletingFree and ShowLastDate are off in a new UserSetup.
             s.GridTable = s.ExportWithPassword = s.ShowLastDate = s.DeletingFree = true;
         }},
        {"any switch text but 0 is on, indices keep their low 8 bits",
         invertedLines({"", "anglicky", "klasicky", "0", "256", "-1", "1", "1", "0", "", "yes", "0",
                        "0", "0", "0", "0", "0"}),
         [](UserSetup &s) {
             // 256 is 0x100, whose low byte is 0; -1 has all bits set, which leaves 255.
             s.GrafTypeIndex = 0;
             s.GrafSubIndex = 255;
             // The line is there but empty, and as its text is not "0" the switch is on, just like
             // "yes" on the next line.
             s.DeletingFree = true;
             s.GridTable = true;
             s.ExportWithPassword = s.ShowLastDate = s.ShowActualGraph = s.UseHotkeys =
                 s.StructuralInfo = s.CountFuelInCosts = false;
         }},
        {"unknown words become English and the classic style",
         invertedLines({"", "nemecky", "barokovy", "0", "0", "0", "1", "1", "0", "0", "1", "1", "0",
                        "1", "1", "1", "1"}),
         [](UserSetup &) {}},
        {"an empty file gives the defaults", QByteArray(), [](UserSetup &) {}},
        {"line ends turned into LF read alike",
         QByteArray(invertedLines({"", "cesky", "moderny", "/a.vks", "0", "0", "0", "0", "0"}))
             .replace("\r\n", "\n"),
         [](UserSetup &s) {
             s.Jazyk = Jazyk_cesky;
             s.Styl = Styl_moderny;
             s.Source_FilePath = QStringLiteral("/a.vks");
             s.Graf3DIndex = 0;
             s.GrafColorIndex = 0;
             s.GridTable = s.ExportWithPassword = s.ShowLastDate = s.DeletingFree = true;
         }},
        {"a path ending in ň leaves a CR before its LF, and line 1 says how lines end",
         QByteArray(
             invertedLines({"", "cesky", "moderny", "/d/k\xF4\xF2", "0", "0", "0", "0", "0"}))
             .replace("\r\n", "\n"),
         [](UserSetup &s) {
             s.Jazyk = Jazyk_cesky;
             s.Styl = Styl_moderny;
             s.Source_FilePath = QStringLiteral("/d/kôň");
             s.Graf3DIndex = 0;
             s.GrafColorIndex = 0;
             s.GridTable = s.ExportWithPassword = s.ShowLastDate = s.DeletingFree = true;
         }},
        {"a path holding ő stays one line of a CR LF file",
         invertedLines({"", "cesky", "moderny", "/d/Gy\xF5r/Plze\xF2", "0", "0", "0", "0", "0"}),
         [](UserSetup &s) {
             s.Jazyk = Jazyk_cesky;
             s.Styl = Styl_moderny;
             // The LF that ő inverts to has no CR before it, and of the CR CR LF at the end only
             // the last two bytes are the line end, so both letters survive.
             s.Source_FilePath = QStringLiteral("/d/Győr/Plzeň");
             s.Graf3DIndex = 0;
             s.GrafColorIndex = 0;
             s.GridTable = s.ExportWithPassword = s.ShowLastDate = s.DeletingFree = true;
         }},
    };
    for (const auto &c : cases) {
        // Starts from the defaults, to which the case then applies its changes.
        UserSetup expected;
        c.expect(expected);
        EXPECT_EQ(parseUserSetup(c.bytes), expected) << c.what;
    }
}

TEST(UserSetup, TheDistanceTable)
{
    // The second argument is ignored for an index in the table. Index 12 below returns it
    // unchanged, which is how a distance outside the table is passed through.
    EXPECT_EQ(actualKmFor(0, 1), 3000);
    EXPECT_EQ(actualKmFor(4, 1), 20000);
    EXPECT_EQ(actualKmFor(9, 1), 100000);
    EXPECT_EQ(actualKmFor(12, 3000), 3000);
    EXPECT_EQ(actualKmChoice(3000), 0);
    EXPECT_EQ(actualKmChoice(100000), 9);
    // The reverse lookup wants an exact match: 4000 is not in the table and gives -1, not a
    // neighbouring choice.
    EXPECT_EQ(actualKmChoice(4000), -1);
}

TEST(UserSetup, LivesInTheDataFolderAndFallsBackToTheDefaults)
{
    EXPECT_TRUE(userSetupPath().endsWith(QStringLiteral("/VKUserSetup.zvk")));
    TempDir dir;
    const QString path = dir.path(UserSetupFileName);
    // Nothing has been saved in the new folder yet, so a missing file reads as the defaults and
    // not as an error.
    EXPECT_EQ(loadUserSetup(path), UserSetup{});

    UserSetup s;
    s.Jazyk = Jazyk_slovensky;
    s.Source_FilePath = QStringLiteral("/x/a.vks");
    ASSERT_TRUE(saveUserSetup(path, s));
    EXPECT_EQ(loadUserSetup(path), s);

    // A path the code page cannot hold is remembered all the same.
    s.Source_FilePath = QStringLiteral("/x/日本.vks");
    ASSERT_TRUE(saveUserSetup(path, s));
    EXPECT_EQ(loadUserSetup(path).Source_FilePath, s.Source_FilePath);

    // The folder "missing" does not exist. Saving reports the failure and does not create it.
    EXPECT_FALSE(saveUserSetup(dir.path(QStringLiteral("missing/VKUserSetup.zvk")), s));
}
