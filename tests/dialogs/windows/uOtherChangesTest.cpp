#include "dialogs/windows/uOtherChanges.h"

#include "mainwindow/windows/uMain.h"
#include "state/widgets/Fields.h"
#include "support/TestProgram.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday = QDate::currentDate();

class OtherChangesTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override
    {
        build();
        main->FormShow();
        ArchiveModel &m = state.model;
        hlavne_udaje h;
        h.Name = u"Fabia"_s;
        m.addVehicle(h);
        m.TabArray[0] = {FuelRecord{kToday, 40000, 40, 60, 1.5}};
        m.ChangesArray[0] = {OtherChanges{kToday.addDays(-10), u"brzdy"_s, 39000, 30000, 0},
                             OtherChanges{kToday.addDays(-400), u"Remeň"_s, 10000, 0, 1},
                             OtherChanges{kToday.addDays(-500), u"Brzdy"_s, 5000, 30000, 0},
                             OtherChanges{kToday.addDays(-600), u"Filter"_s, 12000, 30000, 0}};
        m.Vozidlo = 0;
        m.Mame_auticko = true;
        main->setVehicleCommandsEnabled(true);
        main->zobrazenie_archivu();
        window = main->findChild<TformOtherChanges *>();
        ASSERT_TRUE(window);
        window->show();
    }
    void TearDown() override { window->hide(); }

    QStringList column(const QTableView *list, int c) const
    {
        QStringList out;
        const QAbstractItemModel *m = list->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->data(m->index(r, c)).toString();
        return out;
    }
    QStringList choices() const
    {
        QStringList out;
        for (int i = 0; i < window->subjectField()->count(); ++i)
            out << window->subjectField()->itemText(i);
        return out;
    }

    TformOtherChanges *window = nullptr;
};

} // namespace

TEST_F(OtherChangesTest, ThePartsDueForChangeInPlaceOfTheEntry)
{
    auto button = [this](const char16_t *name) {
        return window->findChild<QPushButton *>(QString::fromUtf16(name));
    };
    const QString title = window->windowTitle();
    // "Remeň" stays selected in the list under the table.
    window->selectRow(1);
    window->cmdZobrazitfOCHClick();
    EXPECT_TRUE(window->duePanel()->isVisible());
    EXPECT_FALSE(window->list()->isVisible());
    EXPECT_EQ(window->windowTitle(), title + u" - Subjects necessary to change"_s);
    // The overdue "Brzdy" is judged by the newer "brzdy"; "Filter" ran 28000 of its 30000 km.
    EXPECT_EQ(column(window->dueList(), 1), (QStringList{u"Remeň"_s, u"Filter"_s}));
    EXPECT_EQ(column(window->dueList(), 5), (QStringList{u"X"_s, QString()}));
    EXPECT_EQ(column(window->dueList(), 3), (QStringList{u"---"_s, u"30000"_s}));

    // The table sees the whole list: Edit and Delete, by button or hot key, do nothing.
    EXPECT_FALSE(button(u"cmdUpravitfOCH")->isEnabled());
    EXPECT_FALSE(button(u"cmdVymazatfOCH")->isEnabled());
    EXPECT_TRUE(button(u"cmdZavrietfOCH")->isEnabled());
    state.settings.DeletingFree = true;
    const QList<OtherChanges> before = state.model.ChangesArray[0];
    window->cmdVymazatClick();
    window->cmdUpravitClick();
    for (QWidget *list :
         {static_cast<QWidget *>(window->list()), static_cast<QWidget *>(window->dueList())})
        for (Qt::Key key : {Qt::Key_Delete, Qt::Key_F8, Qt::Key_F4})
            QTest::keyClick(list, key);
    EXPECT_EQ(state.model.ChangesArray[0], before);
    EXPECT_FALSE(window->editing());
    EXPECT_TRUE(window->duePanel()->isVisible());
    EXPECT_EQ(column(window->dueList(), 1), (QStringList{u"Remeň"_s, u"Filter"_s}));

    window->cmdOKfOCHClick();
    EXPECT_FALSE(window->duePanel()->isVisible());
    EXPECT_TRUE(window->list()->isVisible());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_TRUE(button(u"cmdUpravitfOCH")->isEnabled());
    EXPECT_TRUE(button(u"cmdVymazatfOCH")->isEnabled());

    // Closing in the table's view brings the entry view back for the next opening.
    window->cmdZobrazitfOCHClick();
    window->close();
    EXPECT_EQ(window->windowTitle(), title);
    window->show();
    EXPECT_FALSE(window->duePanel()->isVisible());
}

TEST_F(OtherChangesTest, TheSubjectChoicesFollowTheList)
{
    EXPECT_EQ(choices(), (QStringList{u"brzdy"_s, u"Filter"_s, u"Remeň"_s}));
    // An edit keeps its subject in the field while the choices lose the entry taken out.
    window->selectRow(3);
    window->cmdUpravitClick();
    EXPECT_EQ(window->subjectField()->currentText(), u"Filter"_s);
    EXPECT_EQ(choices(), (QStringList{u"brzdy"_s, u"Remeň"_s}));
    EXPECT_FALSE(window->findChild<QPushButton *>(u"cmdZobrazitfOCH"_s)->isEnabled());
    window->cmdZrusitClick();
    EXPECT_TRUE(window->subjectField()->currentText().isEmpty());
    EXPECT_EQ(choices().size(), 3);

    // A subject naming the oil is stored only after Yes.
    window->subjectField()->setEditText(u"  Olej prevodovky "_s);
    window->odometerField()->setText(u"40000"_s);
    window->lifeField()->setText(u"60000"_s);
    prompter.answers = {Prompter::Answer::No};
    EXPECT_FALSE(window->cmdVlozitClick());
    EXPECT_EQ(prompter.last(), state.messages["Msg_OilWordInSubject"]);
    prompter.answers = {Prompter::Answer::Yes};
    EXPECT_TRUE(window->cmdVlozitClick());
    EXPECT_EQ(state.model.ChangesArray[0].first().Subject, u"Olej prevodovky"_s);
    EXPECT_EQ(choices(), (QStringList{u"brzdy"_s, u"Filter"_s, u"Olej prevodovky"_s, u"Remeň"_s}));
}
