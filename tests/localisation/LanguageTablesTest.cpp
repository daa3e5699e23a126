#include "localisation/LanguageTables.h"

#include "archive/Cp1250.h"
#include "archive/UserSetup.h"
#include "localisation/LanguageSwitch.h"
#include "localisation/MessageTable.h"

#include <QSet>

#include <gtest/gtest.h>

#include <vector>

TEST(LanguageTables, TheThreeTablesHaveTheSameKeysAndEveryTextFitsTheCodePage)
{
    const LanguageTable &en = languageTable(Jazyk_anglicky);
    const LanguageTable &sk = languageTable(Jazyk_slovensky);
    const LanguageTable &cs = languageTable(Jazyk_cesky);
    ASSERT_GT(en.keys().size(), 300);
    const QSet<QString> keys(en.keys().begin(), en.keys().end());
    EXPECT_EQ(QSet<QString>(sk.keys().begin(), sk.keys().end()), keys);
    EXPECT_EQ(QSet<QString>(cs.keys().begin(), cs.keys().end()), keys);
    for (const LanguageTable *t : {&en, &sk, &cs})
        for (const QString &key : keys)
            EXPECT_TRUE(Cp1250::canEncode(t->text(key))) << key.toStdString();
    int slotCount = 0;
    for (const QString &key : keys)
        slotCount += key.startsWith(QStringLiteral("MessageTable.")) ? 1 : 0;
    EXPECT_EQ(slotCount, 214 + 1 + 1); // and Word_Price, and the date field's Msg_NotADate
}

// One word for one thing in each language: the words we keep to stand in no text in their place.
TEST(LanguageTables, TextsKeepToTheWordsWeUse)
{
    const struct {
        const QString *jazyk;
        std::vector<const char *> words;
    } cases[] = {
        {&Jazyk_slovensky, {"zavrieť", "ukazovate", "metasúbor", "zaregistrovan", "zvonku"}},
        // "-iť" ends a Slovak infinitive, never a Czech word.
        {&Jazyk_cesky, {"ukazatel", "metasoubor", "zaregistrovan", "načítávan", "iť"}},
        {&Jazyk_anglicky, {"Meta file"}},
    };
    for (const auto &c : cases) {
        const LanguageTable &t = languageTable(*c.jazyk);
        for (const QString &key : t.keys())
            for (const char *word : c.words)
                EXPECT_FALSE(t.text(key).contains(QString::fromUtf8(word), Qt::CaseInsensitive))
                    << key.toStdString() << ": " << word;
    }
}

TEST(LanguageTables, AnUnknownWordGivesEnglish)
{
    EXPECT_EQ(
        languageTable(QStringLiteral("nemecky")).text(QStringLiteral("formMain.mFile.Caption")),
        QStringLiteral("File"));
    EXPECT_EQ(languageTable(Jazyk_cesky).text(QStringLiteral("formMain.mFile.Caption")),
              QStringLiteral("Soubor"));
}

TEST(MessageTable, HoldsTheSlotsAndThePriceWordOfTheLanguage)
{
    MessageTable m;
    m.fill(languageTable(Jazyk_slovensky));
    EXPECT_EQ(m["Status_Saved"], QStringLiteral("Uložené"));
    EXPECT_EQ(m["Clip_RecordMark"], QStringLiteral("Z"));
    EXPECT_EQ(m.Word_Price, QStringLiteral("Cena"));
    m.fill(languageTable(Jazyk_anglicky));
    EXPECT_EQ(m["Msg_ArchiveSaveFailedEnd"],
              QStringLiteral("\" is probably used by another program."));
    EXPECT_EQ(m.Word_Price, QStringLiteral("Price"));
}

TEST(LanguageSwitch, TranslatesTheStatusWordsOfTheOtherLanguagesOnly)
{
    using namespace LanguageSwitch;
    const struct {
        const char *text;
        const QString &to;
        Words words;
        const char *expected;
    } cases[] = {
        {"Saved", Jazyk_slovensky, StatusWords, "Uložené"},
        {"Uložené", Jazyk_cesky, StatusWords, "Uloženo"},
        {"Importováno", Jazyk_anglicky, StatusWords, "Imported"},
        {"Saved", Jazyk_anglicky, StatusWords, "Saved"},
        {"INFO", Jazyk_cesky, StatusWords, "INFO"},
        {"Neprístupné", Jazyk_anglicky, Inaccessible, "Inaccessible"},
        {"Neprístupné", Jazyk_anglicky, StatusWords, "Neprístupné"},
        {"7,25", Jazyk_slovensky, Inaccessible, "7,25"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(translatedStatus(QString::fromUtf8(c.text), c.to, c.words),
                  QString::fromUtf8(c.expected))
            << c.text;
}
