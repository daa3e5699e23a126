/*
 * Edits a diary of dated remarks whose working copy is the table widget itself. showEvent reads
 * the file into the table; each insertion, edit or deletion takes the rows out with remarks(),
 * alters that list and hands it to changeRemarks, which writes it back, sorts it and sets
 * DiaryModified. saveDiary writes the table to disk and then brings the autostart entry into line
 * with the file. Closing goes through reject, which asks first while DiaryModified is set.
 * m_damagedCopyPath is filled only when the file read was damaged, and it changes what a save
 * does.
 */
#include "accessories/windows/uDiary.h"

#include "accessories/DiaryFile.h"
#include "accessories/DiaryRemarks.h"
#include "accessories/windows/uCalendar.h"
#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowStyles.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/RowList.h"
#include "state/ProgramState.h"
#include "state/widgets/EntryButtons.h"
#include "state/widgets/Fields.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TformDiary::TformDiary(ProgramState &state, Prompter &prompter, const Clock &clock,
                       TformCalendar &calendar, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_clock(clock), m_calendar(calendar)
{
    setObjectName(QStringLiteral("formDiary"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto *box = named(new QGroupBox(this), "boxPoznamkafD");
    auto *entry = new QGridLayout(box);
    txtDatumfD = named(new DateField(box), "txtDatumfD");
    txtDatumfD->setServices(m_prompter, m_state.messages, m_clock);
    txtPoznamkafD = named(new EntryField(Fields::Kind::Text, DiaryRemarks::kMaxTextLength, box),
                          "txtPoznamkafD");
    // Starts at "0" to match the empty field, since the counter is updated only when the text
    // changes.
    lblZnakyfD = named(new QLabel(QStringLiteral("0"), box), "lblZnakyfD");
    cmdVlozitfD = named(new FlatButton(box), "cmdVlozitfD");
    entry->addWidget(named(new QLabel(box), "lblNastavitfD"), 0, 0);
    entry->addWidget(txtDatumfD, 0, 1);
    entry->addWidget(named(new QLabel(box), "lblMaxfD"), 0, 2, Qt::AlignRight);
    entry->addWidget(lblZnakyfD, 0, 3, Qt::AlignRight);
    entry->addWidget(txtPoznamkafD, 1, 0, 1, 4);
    entry->addWidget(cmdVlozitfD, 2, 0, 1, 4);
    entry->setColumnStretch(2, 1);
    column->addWidget(box);

    auto *middle = new QHBoxLayout;
    listDiaryfD = named(new QTableWidget(0, 2, this), "listDiaryfD");
    makeRowList(listDiaryfD);
    // A row number in the table must equal the index in the list from remarks(), and a sorting
    // table could also move a row between its two setItem calls. The order is therefore made in
    // the list and never by the widget.
    listDiaryfD->setSortingEnabled(false);
    listDiaryfD->setHorizontalHeaderLabels({QString(), QString()});
    listDiaryfD->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    listDiaryfD->horizontalHeader()->setSectionsClickable(false);
    listDiaryfD->horizontalHeader()->setHighlightSections(false);
    // The date column takes its 95 pixels, or what the check box and a date need with this font.
    const int dateWidth = std::max(
        95, listDiaryfD->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 48);
    // If a date measures 70 pixels, 70 + 48 = 118 is used; at 40 the sum is 88 and the 95 wins.
    listDiaryfD->setColumnWidth(0, dateWidth);
    listDiaryfD->setColumnWidth(1, 350);
    listDiaryfD->horizontalHeader()->setMaximumSectionSize(500);
    listDiaryfD->setFixedSize(dateWidth + 350 + 2 * listDiaryfD->frameWidth() + 20, 260);
    middle->addWidget(listDiaryfD);
    auto *commands = new QVBoxLayout;
    cmdUpravitfD = named(new FlatButton(this), "cmdUpravitfD");
    auto *deleteOne = named(new FlatButton(this), "cmdVymazatfD");
    auto *deleteOld = named(new FlatButton(this), "cmdVymazatVsetkofD");
    auto *deleteRead = named(new FlatButton(this), "cmdVymazatPrecitanefD");
    for (FlatButton *b : {cmdUpravitfD, deleteOne, deleteOld, deleteRead})
        commands->addWidget(b);
    commands->addStretch();
    middle->addLayout(commands);
    column->addLayout(middle);

    auto *bottom = new QHBoxLayout;
    auto *save = named(new FlatButton(this), "cmdZavrietfD");
    auto *cancel = named(new FlatButton(this), "cmdZrusitfD");
    picCalendar = named(new QToolButton(this), "picCalendar");
    picCalendar->setIcon(calendarPicture(CalendarPicture::Page));
    picCalendar->setIconSize(QSize(32, 32));
    picCalendar->setAutoRaise(true);
    picCalendar->setCursor(Qt::PointingHandCursor);
    bottom->addStretch();
    bottom->addWidget(save);
    bottom->addWidget(picCalendar);
    bottom->addWidget(cancel);
    bottom->addStretch();
    column->addLayout(bottom);
    // Qt's default tab order is the order of creation, which would put the calendar button after
    // Cancel. These two calls make it follow the layout: save, calendar, cancel.
    setTabOrder(save, picCalendar);
    setTabOrder(picCalendar, cancel);

    txtDatumfD->setNext(txtPoznamkafD);
    txtPoznamkafD->installEventFilter(this);
    // The size counts UTF-16 units, so a character outside the basic plane counts as two.
    connect(txtPoznamkafD, &QLineEdit::textChanged, this,
            [this](const QString &text) { lblZnakyfD->setText(QString::number(text.size())); });
    // Every button but Cancel goes on from the date typed.
    goesOn(cmdVlozitfD, {txtDatumfD}, [this] { cmdVlozitfDClick(); });
    goesOn(cmdUpravitfD, {txtDatumfD}, [this] { cmdUpravitfDClick(); });
    goesOn(deleteOne, {txtDatumfD}, [this] { cmdVymazatfDClick(); });
    goesOn(deleteOld, {txtDatumfD}, [this] { cmdVymazatVsetkofDClick(); });
    goesOn(deleteRead, {txtDatumfD}, [this] { cmdVymazatPrecitanefDClick(); });
    goesOn(save, {txtDatumfD}, [this] { cmdZavrietfDClick(); });
    connect(cancel, &QPushButton::clicked, this, &TformDiary::reject);
    goesOn(picCalendar, {txtDatumfD}, [this] { picCalendarClick(); });
}

void TformDiary::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    listDiaryfD->setShowGrid(m_state.settings.GridTable);
    // The file is read again at each showing, so changes the user chose not to save are gone by
    // then.
    const DiaryRead diary = readDiary(m_state.diaryPath);
    // Cleared first, so that the path of an earlier damaged reading cannot reach the save of a
    // good file.
    m_damagedCopyPath.clear();
    if (diary.result != DiaryRead::Result::Read) {
        // The path is only chosen and told to the user here. It is handed over with the remarks
        // when the diary is saved.
        m_damagedCopyPath = damagedDiaryCopyPath(m_state.diaryPath);
        m_prompter.warning(this, m_state.messages[diary.result == DiaryRead::Result::FileDamaged
                                                      ? "Msg_DiaryFileDamaged"
                                                      : "Msg_RemarksAreaDamaged"] +
                                     DataFormats::CrLf +
                                     languageTable(m_state.settings.Jazyk)
                                         .text(QStringLiteral("formDiary.DamagedFileKept"))
                                         .arg(QDir::toNativeSeparators(m_damagedCopyPath)));
    }
    // Whatever remarks the reading returned are shown, even when the file was damaged.
    showRemarks(diary.remarks);
    const QDate today = m_clock.today();
    // showRemarks keeps the order it is given, so an index in diary.remarks is also the table row.
    // The first remark of today is selected, and none if today has no remark.
    for (int row = 0; row < diary.remarks.size(); ++row) {
        if (diary.remarks[row].Date == today) {
            listDiaryfD->selectRow(row);
            break;
        }
    }
    colourList();
    DiaryModified = false;
    cmdUpravitfD->setEnabled(true);
    txtDatumfD->setDate(today);
    txtPoznamkafD->clear();
    txtPoznamkafD->setFocus();
}

void TformDiary::colourList()
{
    // A style setting that styleOf does not know leaves the list's colours as they are.
    if (const std::optional<Styles::Style> style = Styles::styleOf(m_state.settings.Styl))
        for (Styles::Role role : {Styles::Role::FieldColor, Styles::Role::FieldFontColor})
            applyStyleRole(listDiaryfD, role, *style);
}

// Rebuilds the list from the cells, so a tick the user has just set or removed is included. Both
// cells of each row must exist, which showRemarks sees to.
QList<Diar> TformDiary::remarks() const
{
    QList<Diar> out;
    for (int row = 0; row < listDiaryfD->rowCount(); ++row) {
        const QTableWidgetItem *date = listDiaryfD->item(row, 0);
        Diar r;
        // The date makes a round trip through its text, so formatDate and parseDate must agree. A
        // text that does not parse becomes a null date.
        r.Date = DataFormats::parseDate(date->text().toLatin1()).value_or(QDate());
        r.Text = listDiaryfD->item(row, 1)->text();
        r.Read = date->checkState() == Qt::Checked;
        out.append(r);
    }
    return out;
}

// Replaces the rows in the order given, without sorting or marking the diary as changed. The
// selection is lost, so a caller that needs one must make it afterwards.
void TformDiary::showRemarks(const QList<Diar> &remarks)
{
    listDiaryfD->clearSelection();
    listDiaryfD->setRowCount(int(remarks.size()));
    for (int row = 0; row < remarks.size(); ++row) {
        const Diar &r = remarks[row];
        auto *date = new QTableWidgetItem(DataFormats::formatDate(r.Date));
        // Neither cell is editable in place, and only the date cell can be ticked; its tick is the
        // remark's Read mark.
        date->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        date->setCheckState(r.Read ? Qt::Checked : Qt::Unchecked);
        auto *text = new QTableWidgetItem(r.Text);
        text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The table takes ownership of the new item and deletes the one that was in the cell.
        listDiaryfD->setItem(row, 0, date);
        listDiaryfD->setItem(row, 1, text);
    }
    listDiaryfD->setCurrentItem(nullptr);
}

int TformDiary::selectedRow() const
{
    // Gives -1 when nothing is selected, which callers must test before they use it as an index.
    const QModelIndexList rows = listDiaryfD->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TformDiary::zoradenie_diara()
{
    QList<Diar> rows = remarks();
    DiaryRemarks::sortNewestFirst(rows);
    showRemarks(rows);
}

void TformDiary::changeRemarks(const QList<Diar> &remarks)
{
    // The rows have to be in the table first, because zoradenie_diara takes them from there and
    // not from an argument.
    showRemarks(remarks);
    zoradenie_diara();
    DiaryModified = true;
}

// Returns true only when the remark was added. On false the typed text is still in its field, so
// the user can correct it and try again.
bool TformDiary::insertRemark()
{
    const DiaryRemarks::CheckedText checked = DiaryRemarks::checkText(txtPoznamkafD->text());
    if (checked.check != DiaryRemarks::TextCheck::Accepted) {
        m_prompter.information(this, checked.check == DiaryRemarks::TextCheck::Empty
                                         ? m_state.messages["Msg_InsertRemarkText"]
                                         : languageTable(m_state.settings.Jazyk)
                                               .text(QStringLiteral("formDiary.LetterRefused")));
        txtPoznamkafD->setFocus();
        return false;
    }
    // The date is read only after this call has accepted what was typed.
    if (!txtDatumfD->acceptTyped())
        return false;
    QList<Diar> rows = remarks();
    const QDate day = txtDatumfD->date();
    // The text that checkText returned is stored, not the field's own, and a new remark starts as
    // unread.
    rows.append({day, checked.text, false});
    changeRemarks(rows);
    // The sort keeps the order of a day, so the new remark is the last of its day.
    const QList<Diar> sorted = remarks();
    // Searching from the end finds the last row of the day: with the dates 12, 10, 10 and 9, row 3
    // does not match and row 2, the new remark, is selected.
    for (int row = int(sorted.size()) - 1; row >= 0; --row) {
        if (sorted[row].Date == day) {
            selectListRow(listDiaryfD, row);
            break;
        }
    }
    // Ends an edit begun by cmdUpravitfDClick, which had switched this button off.
    cmdUpravitfD->setEnabled(true);
    txtDatumfD->setDate(m_clock.today());
    txtPoznamkafD->clear();
    txtPoznamkafD->setFocus();
    return true;
}

void TformDiary::cmdVlozitfDClick()
{
    insertRemark();
}

void TformDiary::cmdUpravitfDClick()
{
    const int row = selectedRow();
    if (row < 0) {
        listDiaryfD->setFocus();
        return;
    }
    QList<Diar> rows = remarks();
    // The remark leaves the list and lives only in the entry fields until it is inserted again.
    // Its Read mark does not go with it, so it returns as unread.
    const Diar edited = rows.takeAt(row);
    txtDatumfD->setDate(edited.Date);
    txtPoznamkafD->setProgramText(edited.Text);
    changeRemarks(rows);
    // A second edit would overwrite the fields and lose the remark they hold, so the button stays
    // off until an insertion succeeds or the window is shown anew.
    cmdUpravitfD->setEnabled(false);
    txtDatumfD->setFocus();
}

void TformDiary::cmdVymazatfDClick()
{
    const int row = selectedRow();
    if (row < 0) {
        listDiaryfD->setFocus();
        return;
    }
    QList<Diar> rows = remarks();
    rows.removeAt(row);
    changeRemarks(rows);
    listDiaryfD->setFocus();
}

void TformDiary::cmdVymazatVsetkofDClick()
{
    changeRemarks(DiaryRemarks::withoutOld(remarks(), m_clock.today()));
    listDiaryfD->setFocus();
}

void TformDiary::cmdVymazatPrecitanefDClick()
{
    changeRemarks(DiaryRemarks::withoutRead(remarks()));
    listDiaryfD->setFocus();
}

// Returns false only when the user wanted the pending remark added and that failed. A failed write
// still returns true and is told by DiaryModified staying set, so a caller that must know has to
// test both.
bool TformDiary::saveDiary()
{
    // The date typed matters only to the remark it is added with: Save and Close has read it
    // already, and the close query's Yes saves the changes a Cancel keeps, whatever it holds.
    if (!txtPoznamkafD->text().trimmed().isEmpty() &&
        m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                       m_state.messages["Msg_AddPendingRemark"]) == Prompter::Answer::Yes &&
        !insertRemark())
        return false;
    // A damaged diary the user left as it was stays as it is, and so does the entry that
    // follows it.
    if (!m_damagedCopyPath.isEmpty() && !DiaryModified)
        return true;
    // The leading colons call the free function, which the member of the same name would otherwise
    // hide.
    const DiarySave saved =
        ::saveDiary(m_state.diaryPath, m_state.settings.Jazyk, remarks(), m_damagedCopyPath);
    // The entry follows the diary on the disk, which a failed save left as it was: a diary file
    // exists only while it holds remarks. An entry that cannot follow is a failed save too, but
    // only once it says otherwise than the diary: the diary start would run for nothing, or not
    // at all where no entry can be made.
    const QString program = QCoreApplication::applicationFilePath();
    // The disk is asked and not the table: if the last remark was deleted but the save failed, the
    // old file is still there and the entry must stay.
    const bool holdsRemarks = QFileInfo::exists(m_state.diaryPath);
    // entryAgrees is asked only after a failed write, so an entry that cannot be written but is
    // already right raises no warning.
    const bool entryLeftBehind =
        !Autostart::writeEntry(m_state.autostartPath, program, holdsRemarks) &&
        !Autostart::entryAgrees(m_state.autostartPath, program, holdsRemarks);
    // The damaged bytes have moved aside once the file was saved, whatever the entry did.
    if (saved != DiarySave::Failed)
        m_damagedCopyPath.clear();
    // Each failure names its own file: the entry lies far from the diary.
    QStringList failures;
    if (saved == DiarySave::Failed)
        failures << m_state.messages["Msg_DiarySaveFailed"];
    if (entryLeftBehind)
        failures << m_state.messages["Msg_StartEntrySaveFailed"] +
                        QDir::toNativeSeparators(m_state.autostartPath) +
                        m_state.messages["Msg_StartEntrySaveFailedEnd"];
    // Only a save with both parts done clears the flag. After a failure it stays as it was, so
    // unsaved changes are still asked about on closing.
    if (failures.isEmpty())
        DiaryModified = false;
    else
        m_prompter.warning(this, failures.join(DataFormats::CrLf + DataFormats::CrLf));
    return true;
}

void TformDiary::cmdZavrietfDClick()
{
    // After a full save reject closes without a question. If changes are still unsaved, it asks
    // again instead of dropping them.
    if (saveDiary())
        reject();
}

// Escape and the window's close button arrive here as well as Cancel, so the question cannot be
// bypassed by closing in another way.
void TformDiary::reject()
{
    if (DiaryModified) {
        switch (m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNoCancel,
                               m_state.messages["Msg_DiaryModified"])) {
        case Prompter::Answer::Yes:
            // The window stays open if the pending remark was refused or if the save left
            // DiaryModified set, since closing would lose the changes.
            if (!saveDiary() || DiaryModified)
                return;
            break;
        case Prompter::Answer::No:
            break;
        case Prompter::Answer::Cancel:
            return;
        }
    }
    QDialog::reject();
}

void TformDiary::picCalendarClick()
{
    // Runs modally and returns when the calendar closes. The same calendar object serves each call
    // and must outlive this window.
    m_calendar.exec();
}

bool TformDiary::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPoznamkafD && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on to the insert button without pressing it. On an empty field it does
            // nothing, but it is still swallowed so that it cannot press the dialog's default
            // button.
            if (!txtPoznamkafD->text().trimmed().isEmpty())
                cmdVlozitfD->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
