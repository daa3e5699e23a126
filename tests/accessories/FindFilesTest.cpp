#include "accessories/FindFiles.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"

#include <gtest/gtest.h>

TEST(FindFiles, TheSummaryInEachLanguage)
{
    EXPECT_EQ(FindFiles::summary(languageTable(Jazyk_anglicky), 12, 3, 1234, false),
              QStringLiteral("12 folder(s) searched and 3 file(s) found - 1,234 second(s)"));
    EXPECT_EQ(FindFiles::summary(languageTable(Jazyk_slovensky), 7, 0, 5, true),
              QString::fromUtf8("Hľadanie prerušené - 7 adresár(ov) prehľadaných a 0 súbor(ov) "
                                "nájdených - 0,005 sec."));
    EXPECT_EQ(FindFiles::summary(languageTable(Jazyk_cesky), 1, 2, 61000, true),
              QString::fromUtf8("Hledání přerušeno - 1 adresář(ů) přehledaných a 2 soubor(ů) "
                                "nalezených - 61,000 sec."));
}

TEST(FindFiles, FileTypesAndRowTexts)
{
    EXPECT_EQ(FindFiles::fileTypeCount(false), 7);
    EXPECT_EQ(FindFiles::fileTypeCount(true), 9);
    EXPECT_EQ(FindFiles::fileTypeFilter(0), QStringLiteral("*.vks"));
    EXPECT_EQ(FindFiles::fileTypeFilter(1), QStringLiteral("*.bak;*.vkb"));
    EXPECT_EQ(FindFiles::fileTypeFilter(6),
              QStringLiteral("*.vks;*.bak;*.vkb;*.vke;VKUserSetup.zvk;VKDiary.zvk;VKNotepad.zvk"));
    EXPECT_EQ(FindFiles::fileTypeFilter(8), QStringLiteral("*.vks;*.bak;*.vkb;*.vke;"
                                                           "VKUserSetup.zvk;VKDiary.zvk;"
                                                           "VKNotepad.zvk;Zu_Vendrako.exe"));
    EXPECT_EQ(languageTable(Jazyk_anglicky).text(QStringLiteral("formFind.FileType8")),
              QStringLiteral("Complete searching..."));

    const struct {
        qint64 size;
        const char *text;
    } sizes[] = {{0, "0KB"}, {1, "1KB"}, {1024, "1KB"}, {1025, "2KB"}, {10 * 1024 + 1, "11KB"}};
    for (const auto &s : sizes)
        EXPECT_EQ(FindFiles::sizeText({QString(), QString(), false, s.size, {}}, QString()),
                  QString::fromLatin1(s.text));
    EXPECT_EQ(FindFiles::sizeText({QString(), QString(), true, 4096, {}}, QStringLiteral("Folder")),
              QStringLiteral("Folder"));
    const FoundEntry midnight{{}, {}, false, 0, DataFormats::wallClock({2024, 2, 29}, {0, 0})};
    const FoundEntry evening{{}, {}, false, 0, DataFormats::wallClock({2024, 2, 29}, {21, 5, 9})};
    EXPECT_EQ(FindFiles::modifiedText(midnight), QStringLiteral("29.02.2024"));
    EXPECT_EQ(FindFiles::modifiedText(evening), QStringLiteral("29.02.2024 21:05:09"));
}

TEST(FoundFilesModel, SortsEveryColumnAsTextUpOrDown)
{
    FoundFilesModel model;
    model.append({{QStringLiteral("b.vks"), QStringLiteral("/x"), false, 9 * 1024, {}},
                  {QStringLiteral("A.vks"), QStringLiteral("/y"), false, 10 * 1024, {}},
                  {QStringLiteral("a.vks"), QStringLiteral("/z"), false, 100, {}},
                  {QStringLiteral("_.vks"), QStringLiteral("/w"), false, 0, {}}});
    const auto column = [&](int c) {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.text(r, c);
        return out.join(u' ');
    };
    // Letter case of A to Z does not count and equal texts keep their order; "_" comes after
    // the letters, as it does once they are upper-cased.
    model.sortByText(0, false);
    EXPECT_EQ(column(0), QStringLiteral("A.vks a.vks b.vks _.vks"));
    model.sortByText(0, true);
    EXPECT_EQ(column(0), QStringLiteral("_.vks b.vks A.vks a.vks"));
    // Sizes sort by their characters: 9 KB after 10 KB.
    model.sortByText(2, false);
    EXPECT_EQ(column(2), QStringLiteral("0KB 10KB 1KB 9KB"));
}
