#include "mainwindow/HelpText.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

HelpText::Sections sectionsOf(const QString &jazyk, const QString &mena = QStringLiteral("€"),
                              bool zuMaster = false)
{
    return HelpText::sections(languageTable(jazyk), mena, zuMaster);
}

} // namespace

TEST(HelpText, EverySectionHasItsHeadingItsLinesAndAnEmptyLineAfter)
{
    // The heading and the count of hyphens under it, sections 2 to 14.
    const struct {
        const QString &jazyk;
        std::array<int, 13> hyphens;
        std::array<const char *, 13> headings;
    } languages[] = {
        {Jazyk_anglicky,
         {44, 18, 28, 53, 44, 23, 23, 36, 25, 33, 49, 25, 27},
         {"HOW TO USE THE PROGRAM", "STATISTICS", "USUAL FUNCTIONS", "OIL CHANGE AND OTHER CHANGES",
          "EXPORT / IMPORT VEHICLES", "ARCHIVE DATA", "VEHICLE DATA", "PROGRAM VARIABILITY",
          "OWN SEARCHER", "DIARY AND NOTEPAD", "TIMER CLOCK AND CALCULATOR", "PROGRAM FILES",
          "DEFAULT SAVING"}},
        {Jazyk_slovensky,
         {39, 18, 24, 55, 45, 27, 27, 37, 35, 42, 38, 31, 39},
         {"AKO POUŽÍVAŤ PROGRAM", "ŠTATISTIKA", "BEŽNÉ FUNKCIE", "VÝMENA OLEJA A OSTATNÉ VÝMENY",
          "EXPORT / IMPORT VOZIDIEL", "ÚDAJE O ARCHÍVE", "ÚDAJE O VOZIDLE", "VARIABILITA PROGRAMU",
          "VLASTNÝ VYHĽADÁVAČ", "DIÁR A POZNÁMKOVÝ BLOK", "ČASOVAČ A KALKULAČKA", "SÚBORY PROGRAMU",
          "PREDVOLENÉ UKLADANIA"}},
        {Jazyk_cesky,
         {38, 18, 22, 54, 45, 27, 27, 37, 34, 42, 38, 33, 38},
         {"JAK POUŽÍVAT PROGRAM", "STATISTIKA", "BĚŽNÉ FUNKCE", "VÝMĚNA OLEJE A OSTATNÍ VÝMĚNY",
          "EXPORT / IMPORT VOZIDEL", "ÚDAJE O ARCHÍVU", "ÚDAJE O VOZIDLE", "VARIABILITA PROGRAMU",
          "VLASTNÍ VYHLEDÁVAČ", "DIÁŘ A POZNÁMKOVÝ BLOK", "ČASOVAČ A KALKULAČKA",
          "SOUBORY PROGRAMU", "PŘEDVOLENÉ UKLÁDÁNÍ"}},
    };
    for (const auto &l : languages) {
        const HelpText::Sections s = sectionsOf(l.jazyk);
        EXPECT_TRUE(s[0].startsWith(QStringLiteral("    Zu_Vendrako, ")));
        EXPECT_TRUE(s[0].endsWith(QStringLiteral("\r\n\r\n")));
        for (std::size_t i = 1; i < 14; ++i) {
            const QStringList lines = s[i].split(QStringLiteral("\r\n"));
            ASSERT_GE(lines.size(), 4) << i;
            EXPECT_EQ(lines[0], QString::fromUtf8(l.headings[i - 1])) << l.jazyk.toStdString() << i;
            EXPECT_EQ(lines[1], QString(l.hyphens[i - 1], u'-')) << l.jazyk.toStdString() << i;
            EXPECT_TRUE(s[i].endsWith(QStringLiteral("\r\n\r\n"))) << i;
            for (qsizetype n = 2; n + 2 < lines.size(); ++n)
                EXPECT_TRUE(lines[n].isEmpty() || lines[n].startsWith(QStringLiteral("    ")))
                    << l.jazyk.toStdString() << i << ": " << lines[n].toStdString();
        }
        EXPECT_FALSE(s[14].endsWith(QStringLiteral("\n")));
        EXPECT_TRUE(s[14].endsWith(QStringLiteral("Zu_Vendrako...")));
        // The pound sign, which the text files cannot hold, is put in.
        EXPECT_TRUE(s[8].contains(QStringLiteral("GBP (£)"))) << l.jazyk.toStdString();
    }
}

TEST(HelpText, TheStatisticsNameTheCurrencyAndTheMasterLineShowsInTheDiagnosticModeOnly)
{
    const HelpText::Sections en = sectionsOf(Jazyk_anglicky, QStringLiteral("Kč"));
    EXPECT_EQ(
        en[2].count(QStringLiteral("    - Together \"Kč\" per fuel,\r\n    - Other costs,\r\n")),
        2);
    EXPECT_TRUE(en[2].contains(
        QStringLiteral("    - Together km,\r\n    - Together \"Kč\" per fuel,\r\n")));
    EXPECT_EQ(sectionsOf(Jazyk_cesky, QStringLiteral("Zł"))[2].count(
                  QStringLiteral("    - Spolu \"Zł\" za palivo,\r\n")),
              2);

    const QString master =
        QStringLiteral("    - \"I\" + \"Archive\" + Saving date: Saving of extract of variables "
                       "and values,\r\n");
    EXPECT_FALSE(en[13].contains(master));
    const QString withMaster = sectionsOf(Jazyk_anglicky, QStringLiteral("€"), true)[13];
    EXPECT_TRUE(withMaster.contains(
        QStringLiteral("of Heuristic check of archive,\r\n") + master +
        QStringLiteral("    - \"R\" + Vehicle + RN: Saving of short report on chosen vehicle,")));
    EXPECT_TRUE(sectionsOf(Jazyk_cesky, QStringLiteral("€"), true)[13].contains(
        QStringLiteral("    - \"I\" + \"Archive\" + Datum ukládáni: Uložení výpisu proměnných a "
                       "jejich hodnot,\r\n")));
}

TEST(HelpText, TheTextHoldsTheTickedSectionsBetweenTheIntroductionAndTheEnd)
{
    HelpText::Sections s;
    for (std::size_t i = 0; i < HelpText::SectionCount; ++i)
        s[i] = QString::number(i + 1) + u';';
    HelpText::Ticks ticks{};
    EXPECT_EQ(HelpText::assemble(s, ticks), QStringLiteral("\r\n1;15;"));
    ticks[2] = ticks[13] = true;
    EXPECT_EQ(HelpText::assemble(s, ticks), QStringLiteral("\r\n1;3;14;15;"));
    ticks.fill(true);
    EXPECT_EQ(HelpText::assemble(s, ticks),
              QStringLiteral("\r\n1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;"));
}
