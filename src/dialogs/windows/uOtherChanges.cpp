/*
 * Runs the window for part changes other than oil, built on ChangeWindow, with a second view that
 * lists the parts due. The entry view and the due panel share one place in the window, and
 * showDueTable() swaps them. Entries pass from the fields through ChangeEntry::checkPart() into
 * the register, and the subjects already used come back as choices in the combo. The due table is
 * computed when it is opened, and the window title carries a suffix until the entry view returns.
 */
#include "dialogs/windows/uOtherChanges.h"

#include "archive/uZu_Universal_Unit.h"
#include "dialogs/ChangeListModel.h"
#include "dialogs/PartsDue.h"
#include "dialogs/windows/ChangeLight.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/RowList.h"
#include "state/MainWindowServices.h"
#include "state/ProgramState.h"
#include "state/widgets/EntryButtons.h"
#include "state/widgets/Fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kSubjectLength = 20;
constexpr int kSubjectColumnMax = 300;

// Widths are given from column 0 on. Column 1 holds the subject in both tables and is the one made
// resizable here.
void fixColumns(QTableView *list, std::initializer_list<int> widths)
{
    int c = 0;
    for (int w : widths)
        list->setColumnWidth(c++, w);
    // The subject may be widened to read a long one.
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    // The limit applies to every column of the header, so it must stay above the widest preset
    // width, now 180.
    list->horizontalHeader()->setMaximumSectionSize(kSubjectColumnMax);
}

// Enter moves on only from a field that holds what the next one needs.
class EnterGate : public QObject {
public:
    // The field becomes the parent, so the gate lives as long as the field and nobody else has to
    // keep the pointer. For the subject the gate sits on the combo, because an editable QComboBox
    // is the focus proxy of its line edit and receives its keys.
    EnterGate(QWidget *field, std::function<bool()> mayMoveOn, QWidget *next)
        : QObject(field), m_mayMoveOn(std::move(mayMoveOn)), m_next(next)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (m_mayMoveOn())
            m_next->setFocus();
        // Enter is consumed even when the gate stays shut; otherwise it would travel on to the
        // field and could reach the dialog's default button.
        return true;
    }

private:
    std::function<bool()> m_mayMoveOn;
    QWidget *m_next;
};

} // namespace

TformOtherChanges::TformOtherChanges(ProgramState &state, Prompter &prompter,
                                     MainWindowServices &main, QWidget *parent)
    : ChangeWindow(
          state, prompter, main,
          {"formOtherChanges",
           "fOCH",
           "listOstatneVymenyfOCH",
           {"picOVZfOCH", "picOVOfOCH", "picOVCfOCH"},
           5,
           "0",
           {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0}},
          std::make_unique<ChangeRegister<OtherChanges>>(state.model, &ArchiveModel::ChangesArray),
          parent),
      m_register(static_cast<ChangeRegister<OtherChanges> &>(changes()))
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_vehicle);

    // Holds the entry box and the list in one widget, so that both can be hidden in a single step.
    m_entryView = new QWidget(this);
    auto *entryColumn = new QVBoxLayout(m_entryView);
    entryColumn->setContentsMargins(0, 0, 0, 0);
    comboPredmetfOCH = named(new QComboBox(this), "comboPredmetfOCH");
    comboPredmetfOCH->setEditable(true);
    // The combo takes ownership of this field as its line edit. store() casts lineEdit() back to
    // EntryField, so nothing else may be set in its place.
    auto *subject = new EntryField(Fields::Kind::Text, kSubjectLength, comboPredmetfOCH);
    comboPredmetfOCH->setLineEdit(subject);
    // Enter must not add the typed text to the choices, which are rebuilt from the register in
    // entriesChanged(). Without a completer, what the user types is not extended to an earlier
    // subject.
    comboPredmetfOCH->setInsertPolicy(QComboBox::NoInsert);
    comboPredmetfOCH->setCompleter(nullptr);
    auto *help = named(new FlatButton(QStringLiteral("?"), this), "cmdHelpfOCH");
    help->setFixedWidth(help->sizeHint().height());
    goesOn(help, {m_date}, [this] { cmdHelpfOCHClick(); });

    auto *dueBox = named(new QGroupBox(this), "boxZobrazitfOCH");
    auto *dueRow = new QHBoxLayout(dueBox);
    cmdZobrazitfOCH = named(new FlatButton(this), "cmdZobrazitfOCH");
    // The due table hides the date: what was typed is read before it opens.
    goesOn(cmdZobrazitfOCH, {m_date}, [this] { cmdZobrazitfOCHClick(); });
    dueRow->addWidget(cmdZobrazitfOCH, 1);
    dueRow->addWidget(m_light);

    auto *grid = new QGridLayout(m_entryBox);
    grid->addWidget(named(new QLabel(this), "lblPredmetfOCH"), 0, 0);
    grid->addWidget(comboPredmetfOCH, 0, 1, 1, 2);
    grid->addWidget(dueBox, 0, 3, 2, 4);
    grid->addWidget(m_dateLabel, 1, 0);
    grid->addWidget(m_date, 1, 1, 1, 2);
    grid->addWidget(m_odometerLabel, 2, 0);
    grid->addWidget(m_odometer, 2, 1);
    grid->addWidget(m_odometerUnit, 2, 2);
    grid->addWidget(m_lifeLabel, 3, 0);
    grid->addWidget(m_life, 3, 1);
    grid->addWidget(m_lifeUnit, 3, 2);
    grid->addWidget(m_years, 3, 3);
    grid->addWidget(m_yearsLabel, 3, 4);
    grid->addWidget(help, 3, 5);
    grid->setColumnStretch(6, 1);
    auto *entryButtons = new QHBoxLayout;
    entryButtons->addWidget(m_insert, 1);
    entryButtons->addWidget(m_cancel);
    grid->addLayout(entryButtons, 4, 0, 1, 7);
    entryColumn->addWidget(m_entryBox);
    fixColumns(m_list, {80, 180, 150, 125, 75});
    entryColumn->addWidget(m_list, 1);
    column->addWidget(m_entryView, 1);

    panelZobrazitfOCH = named(new QWidget(this), "panelZobrazitfOCH");
    auto *panel = new QVBoxLayout(panelZobrazitfOCH);
    panel->setContentsMargins(0, 0, 0, 0);
    auto *caption = named(new QLabel(panelZobrazitfOCH), "lblZobrazitfOCH");
    caption->setAlignment(Qt::AlignCenter);
    panel->addWidget(caption);
    listZobrazitfOCH = named(new QTableView(panelZobrazitfOCH), "listZobrazitfOCH");
    // The model keeps no rows of its own: it reads m_due through these functions, so refresh() has
    // to follow each change of m_due.
    m_dueRows = new ChangeListModel(
        6, [this] { return int(m_due.size()); }, [this](int r) { return PartsDue::row(m_due[r]); },
        {}, listZobrazitfOCH);
    m_dueRows->setCentredColumn(5);
    m_dueRows->setHeaderData(5, Qt::Horizontal, QStringLiteral("!!!"));
    listZobrazitfOCH->setModel(m_dueRows);
    makeRowList(listZobrazitfOCH);
    // Must come before fixColumns(): this call fixes all columns, and fixColumns() then frees the
    // subject column again.
    listZobrazitfOCH->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixColumns(listZobrazitfOCH, {80, 145, 150, 125, 75, 25});
    panel->addWidget(listZobrazitfOCH, 1);
    auto *ok = named(new FlatButton(QStringLiteral("OK"), panelZobrazitfOCH), "cmdOKfOCH");
    connect(ok, &QPushButton::clicked, this, &TformOtherChanges::cmdOKfOCHClick);
    panel->addWidget(ok, 0, Qt::AlignRight);
    panelZobrazitfOCH->hide();
    column->addWidget(panelZobrazitfOCH, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_close);
    column->addLayout(buttons);

    // The subject moves on once it names something; a reading of "0" is no reading. The list
    // takes the keys of its own edit.
    new EnterGate(
        comboPredmetfOCH, [subject] { return !Trim(subject->text()).isEmpty(); }, m_odometer);
    // The gates only steer the focus. store() passes the entry to checkPart() however the user got
    // to the button.
    new EnterGate(
        m_odometer, [this] { return !m_odometer->text().isEmpty() && m_odometer->text() != u'0'; },
        m_life);
    m_date->setNext(m_odometer);
    tabOrder({comboPredmetfOCH, m_date, cmdZobrazitfOCH, m_odometer, m_odometerUnit, m_life,
              m_lifeUnit, m_years, help, m_insert, m_cancel, m_list, listZobrazitfOCH, ok, m_edit,
              m_delete, m_close});
    setFixedSize(652, 428);
}

// The due table's model reads m_due through a captured this, and Qt deletes child widgets only
// after the members of this class are gone. The call is therefore made here, while m_due still
// exists.
TformOtherChanges::~TformOtherChanges()
{
    destroyParts(this);
}

QStringList TformOtherChanges::row(int index) const
{
    return ChangeEntry::partRow(m_register.list()[index]);
}

// Three ways out: a refusal is shown and gives -1; an entry neither refused nor accepted gives -1
// without a message and returns to the subject; an accepted one is inserted. The yes/no question
// goes in as a function, so checkPart() decides whether it is asked.
int TformOtherChanges::store()
{
    const ArchiveModel &m = m_state.model;
    auto *subject = static_cast<EntryField *>(comboPredmetfOCH->lineEdit());
    const ChangeEntry::Outcome<OtherChanges> outcome = ChangeEntry::checkPart(
        {subject->trimmedText(), m_date->date(), odometer(), life(), years()}, m, m.Vozidlo,
        m_main.clock().today(), m_state.messages, [this] {
            return m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                                  m_state.messages["Msg_OilWordInSubject"]) ==
                   Prompter::Answer::Yes;
        });
    if (outcome.refusal) {
        showRefusal(this, m_prompter, *outcome.refusal);
        return -1;
    }
    if (!outcome.accepted()) {
        comboPredmetfOCH->setFocus();
        return -1;
    }
    return m_register.insert(outcome.entry);
}

void TformOtherChanges::load(int index)
{
    const OtherChanges &c = m_register.list()[index];
    setProgramEditText(comboPredmetfOCH, c.Subject);
    loadCommonFields(c.Date, c.Odometer, c.LifeKm, c.LifeYears);
}

QString TformOtherChanges::deleteQuestion(int index) const
{
    return ChangeEntry::partDeleteQuestion(m_register.list()[index], m_state.messages);
}

QString TformOtherChanges::information(int index) const
{
    return ChangeEntry::partInformation(m_register.list()[index], index, m_register.count(),
                                        vehicleInMiles(), m_state.messages);
}

// The subject is not passed on, so a subject typed alone does not count as a pending entry.
bool TformOtherChanges::entryPending()
{
    return ChangeEntry::partEntryPending(m_odometer->trimmedText(), m_life->trimmedText());
}

void TformOtherChanges::runIndicators()
{
    m_main.kontrola_ostatnych_vymien();
    m_main.kontrola_oleja();
}

QWidget *TformOtherChanges::firstField() const
{
    return comboPredmetfOCH;
}

// clear() empties the edit text, and adding items to an empty combo selects the first one. With
// "Tyres" typed and "Battery" as first choice, the field would change to "Battery" if the text
// were not saved first and put back last.
void TformOtherChanges::entriesChanged()
{
    // The subject typed or loaded stays while its choices are rebuilt.
    const QString subject = comboPredmetfOCH->currentText();
    comboPredmetfOCH->clear();
    comboPredmetfOCH->addItems(
        m_register.count() > 0 ? ChangeEntry::subjectChoices(m_register.list()) : QStringList());
    setProgramEditText(comboPredmetfOCH, subject);
}

void TformOtherChanges::clearOwnFields()
{
    comboPredmetfOCH->setEditText(QString());
}

// The due table would hide the fields of a running edit, so its button is off until the edit ends.
void TformOtherChanges::editingChanged(bool editing)
{
    cmdZobrazitfOCH->setEnabled(!editing);
}

void TformOtherChanges::cmdHelpfOCHClick()
{
    m_prompter.information(this, m_state.messages["Msg_ZeroUtilityHelp"]);
    m_life->setFocus();
}

// The entry view is restored and the plain title saved before the base class handles the show.
void TformOtherChanges::showEvent(QShowEvent *event)
{
    showDueTable(false);
    ChangeSavedCaption = windowTitle();
    listZobrazitfOCH->setShowGrid(m_state.settings.GridTable);
    ChangeWindow::showEvent(event);
}

// One of the two views is visible at a time. The list commands are updated after the swap, with
// the new view already in place.
void TformOtherChanges::showDueTable(bool shown)
{
    m_entryView->setVisible(!shown);
    panelZobrazitfOCH->setVisible(shown);
    enableListCommands();
}

// The rows are computed for the clock's current day and refreshed before the table appears. The
// title is saved before the suffix is added, so this must be called from the entry view: a second
// call with the table open would save the title with its suffix.
void TformOtherChanges::cmdZobrazitfOCHClick()
{
    const ArchiveModel &m = m_state.model;
    m_due = PartsDue::table(m, m.Vozidlo, m_main.clock().today());
    m_dueRows->refresh();
    showDueTable(true);
    ChangeSavedCaption = windowTitle();
    setWindowTitle(ChangeSavedCaption + text(QStringLiteral("DueTitleSuffix")));
    listZobrazitfOCH->setFocus();
}

void TformOtherChanges::cmdOKfOCHClick()
{
    showDueTable(false);
    setWindowTitle(ChangeSavedCaption);
    comboPredmetfOCH->setFocus();
}

void TformOtherChanges::done(int result)
{
    // isVisibleTo(this) ignores whether the dialog itself is on screen, so an open due table is
    // noticed even if the window is already hidden. The title is put back only in that case.
    if (panelZobrazitfOCH->isVisibleTo(this)) {
        showDueTable(false);
        setWindowTitle(ChangeSavedCaption);
    }
    ChangeWindow::done(result);
}
