#include "mainwindow/windows/Commands.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "mainwindow/windows/uMain.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString name(const char *n)
{
    return QString::fromLatin1(n);
}

bool drawsSomething(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
        main = std::make_unique<TformMain>(state, prompter, dialogs);
    }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    std::unique_ptr<TformMain> main;
};

} // namespace

TEST(CommandTable, EveryCommandAndButtonHasItsTextsInTheThreeLanguages)
{
    QSet<QString> names;
    QSet<QString> shortcuts;
    for (const CommandRow &row : mainMenu()) {
        if (row.kind == CommandRow::Kind::Separator)
            continue;
        EXPECT_FALSE(names.contains(name(row.name))) << row.name;
        names.insert(name(row.name));
        if (row.shortcut) {
            EXPECT_FALSE(shortcuts.contains(name(row.shortcut))) << row.shortcut;
            shortcuts.insert(name(row.shortcut));
        }
        EXPECT_EQ(row.kind == CommandRow::Kind::Item, row.picture != nullptr) << row.name;
        if (row.fixedCaption)
            continue;
        for (const QString *jazyk : {&Jazyk_anglicky, &Jazyk_slovensky, &Jazyk_cesky})
            EXPECT_FALSE(languageTable(*jazyk)
                             .text(QStringLiteral("formMain.%1.Caption").arg(name(row.name)))
                             .isEmpty())
                << row.name << " " << jazyk->toStdString();
    }
    for (auto bar : {topToolBar(), recordToolBars()})
        for (const ToolButtonRow &b : bar) {
            if (!b.name)
                continue;
            EXPECT_TRUE(names.contains(name(b.runs))) << b.name;
            for (const QString *jazyk : {&Jazyk_anglicky, &Jazyk_slovensky, &Jazyk_cesky})
                EXPECT_FALSE(languageTable(*jazyk)
                                 .text(QStringLiteral("formMain.%1.Hint").arg(name(b.name)))
                                 .isEmpty())
                    << b.name << " " << jazyk->toStdString();
        }
}

TEST_F(CommandsTest, EveryPictureIsDrawnAtToolbarSize)
{
    std::vector<const char *> pictured;
    for (const CommandRow &row : mainMenu())
        if (row.picture)
            pictured.push_back(row.name);
    for (auto bar : {topToolBar(), recordToolBars()})
        for (const ToolButtonRow &b : bar)
            if (b.name)
                pictured.push_back(b.name);
    for (const char *n : pictured) {
        const QPixmap pixmap = main->action(n)->icon().pixmap(24, 24);
        EXPECT_FALSE(pixmap.isNull()) << n;
        EXPECT_TRUE(drawsSomething(pixmap)) << n;
    }
    const QLabel *lock = main->findChild<QLabel *>(QStringLiteral("imProtectionA"));
    EXPECT_TRUE(drawsSomething(lock->pixmap())) << "imProtectionA";
}

TEST_F(CommandsTest, EachStateEnablesItsGroupOnly)
{
    auto enabled = [this](Enabling group) {
        QStringList on;
        for (const CommandRow &row : mainMenu())
            if (row.kind == CommandRow::Kind::Item && row.enabling == group &&
                main->action(row.name)->isEnabled())
                on << name(row.name);
        return on;
    };
    auto count = [](Enabling group) {
        return std::count_if(mainMenu().begin(), mainMenu().end(), [group](const CommandRow &r) {
            return r.kind == CommandRow::Kind::Item && r.enabling == group;
        });
    };
    ASSERT_EQ(count(Enabling::Vehicle), 13);
    for (Enabling group :
         {Enabling::Vehicle, Enabling::Archive, Enabling::Modified, Enabling::Clipboard})
        EXPECT_TRUE(enabled(group).isEmpty()) << enabled(group).join(u' ').toStdString();
    EXPECT_EQ(enabled(Enabling::Always).size(), count(Enabling::Always));

    main->setVehicleCommandsEnabled(true);
    EXPECT_EQ(enabled(Enabling::Vehicle).size(), 13);
    for (Enabling group : {Enabling::Archive, Enabling::Modified, Enabling::Clipboard})
        EXPECT_TRUE(enabled(group).isEmpty());

    // A button whose command is disabled does nothing.
    main->action("tSave")->trigger();
    main->action("tArchive")->trigger();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(dialogs.setups.isEmpty());

    main->reset_programu();
    EXPECT_TRUE(enabled(Enabling::Vehicle).isEmpty());
}

TEST(Commands, EachMenuOfTheBarTakesAFreeLetterOfItsOwn)
{
    using Texts = std::vector<const char *>;
    auto list = [](const Texts &texts) {
        QStringList l;
        for (const char *s : texts)
            l << QString::fromUtf8(s);
        return l;
    };
    const struct {
        Texts captions;
        Texts marked;
    } cases[] = {
        {{"File", "Edits", "Tools", "Settings", "Accessories", "Help"},
         {"&File", "&Edits", "&Tools", "&Settings", "&Accessories", "&Help"}},
        {{"Soubor", "Úpravy", "Nástroje", "Nastavení", "Příslušenství", "Nápověda"},
         {"&Soubor", "Ú&pravy", "&Nástroje", "N&astavení", "Přís&lušenství", "Náp&ověda"}},
        // An ampersand of the text stays one; a caption without a free letter gets no mark.
        {{"A & B", "ab", "Ä"}, {"&A && B", "a&b", "Ä"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withAccelerators(list(c.captions)), list(c.marked)) << c.captions.front();
}
