#include "dialogs/windows/ChangeWindow.h"

#include "archive/DataFormats.h"
#include "dialogs/ChangeListModel.h"
#include "dialogs/ChangeRegister.h"
#include "dialogs/windows/ChangeLight.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/RowList.h"
#include "state/MainWindowServices.h"
#include "state/ProgramState.h"
#include "state/widgets/EntryButtons.h"
#include "state/widgets/Fields.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

namespace {

QComboBox *unitList(const QString &name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems({QStringLiteral("km"), QStringLiteral("mi")});
    return c;
}

} // namespace

ChangeWindow::ChangeWindow(ProgramState &state, Prompter &prompter, MainWindowServices &main,
                           const Names &names, std::unique_ptr<EditableChanges> entries,
                           QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_main(main), m_names(names),
      m_changes(std::move(entries))
{
    setObjectName(QString::fromLatin1(names.window));
    auto newLabel = [this](const char *stem) {
        auto *l = new QLabel(this);
        l->setObjectName(name(stem));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    m_vehicle = newLabel("stCar");
    m_vehicle->setAlignment(Qt::AlignCenter);
    m_entryBox = new QGroupBox(this);
    m_entryBox->setObjectName(name("boxVymena"));
    m_dateLabel = newLabel("lblDatum");
    m_odometerLabel = newLabel("lblTachometer");
    m_lifeLabel = newLabel("lblFunkcnost");
    m_yearsLabel = newLabel("lblRokov");
    m_date = new DateField(this);
    m_date->setObjectName(name("txtDatum"));
    m_date->setServices(m_prompter, m_state.messages, m_main.clock());
    m_odometer = new EntryField(Fields::Kind::Integer, 9, this);
    m_odometer->setObjectName(name("txtTachometer"));
    m_odometerUnit = unitList(name("comboKmT"), this);
    m_life = new EntryField(Fields::Kind::Integer, 9, this);
    m_life->setObjectName(name("txtFunkcnost"));
    m_lifeUnit = unitList(name("comboKmO"), this);
    m_years = new QComboBox(this);
    m_years->setObjectName(name("comboRokov"));
    for (double y : names.years)
        m_years->addItem(y == 0 && names.zeroYears ? QString::fromLatin1(names.zeroYears)
                                                   : DataFormats::formatGrouped1(y),
                         y);
    m_standardYears = m_years->count();
    m_light = new ChangeLight(names.lights, this);

    auto button = [this](const char *stem) {
        auto *b = new FlatButton(this);
        b->setObjectName(name(stem));
        return b;
    };
    // Insert, Edit and Delete go on from the date typed; Cancel and Close throw it away with
    // the entry.
    m_insert = button("cmdVlozit");
    goesOn(m_insert, {m_date}, [this] { cmdVlozitClick(); });
    m_cancel = button("cmdZrusit");
    connect(m_cancel, &QPushButton::clicked, this, &ChangeWindow::cmdZrusitClick);
    m_edit = button("cmdUpravit");
    goesOn(m_edit, {m_date}, [this] { cmdUpravitClick(); });
    m_delete = button("cmdVymazat");
    goesOn(m_delete, {m_date}, [this] { cmdVymazatClick(); });
    m_close = button("cmdZavriet");
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    m_list = new QTableView(this);
    m_list->setObjectName(QString::fromLatin1(names.list));
    m_rows = new ChangeListModel(
        names.columns, [this] { return changes().count(); }, [this](int r) { return row(r); },
        [this](int r) { return changes().entry(r); }, m_list);
    m_list->setModel(m_rows);
    makeRowList(m_list);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->installEventFilter(this);
    connect(m_list, &QTableView::doubleClicked, this, &ChangeWindow::listDblClick);

    m_date->setNext(m_odometer);
    m_odometer->setNext(m_life);
    m_life->setNext(m_insert);
    connect(m_odometerUnit, qOverload<int>(&QComboBox::activated), m_odometer,
            qOverload<>(&QWidget::setFocus));
    connect(m_lifeUnit, qOverload<int>(&QComboBox::activated), m_life,
            qOverload<>(&QWidget::setFocus));
    sayChoiceInName(m_odometer, m_odometerUnit);
    sayChoiceInName(m_life, m_lifeUnit);
}

ChangeWindow::~ChangeWindow() = default;

QString ChangeWindow::name(const char *stem) const
{
    return QLatin1String(stem) + QLatin1String(m_names.suffix);
}

QString ChangeWindow::text(const QString &key) const
{
    return languageTable(m_state.settings.Jazyk).text(QLatin1String(m_names.window) + u'.' + key);
}

void ChangeWindow::tabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

void ChangeWindow::showLight(std::optional<ChangeState> state)
{
    m_light->setState(state);
}

void ChangeWindow::refreshList()
{
    m_rows->refresh();
    entriesChanged();
}

bool ChangeWindow::editing() const
{
    return changes().editing();
}

int ChangeWindow::selectedRow() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ChangeWindow::selectRow(int row)
{
    m_list->selectRow(row);
}

ChangeEntry::Distance ChangeWindow::odometer() const
{
    return {m_odometer->trimmedText(), m_odometerUnit->currentIndex() == 1};
}

ChangeEntry::Distance ChangeWindow::life() const
{
    return {m_life->trimmedText(), m_lifeUnit->currentIndex() == 1};
}

double ChangeWindow::years() const
{
    return m_years->currentData().toDouble();
}

void ChangeWindow::loadCommonFields(const QDate &date, qint32 odometer, qint32 lifeKm,
                                    double lifeYears)
{
    m_date->setDate(date);
    m_odometer->setProgramText(QString::number(odometer));
    m_life->setProgramText(QString::number(lifeKm));
    m_odometerUnit->setCurrentIndex(0);
    m_lifeUnit->setCurrentIndex(0);
    setYears(lifeYears);
}

bool ChangeWindow::vehicleInMiles() const
{
    const ArchiveModel &m = m_state.model;
    return m.Hlavicka[m.Vozidlo].OdometerUnit == 1;
}

void ChangeWindow::setYears(double years)
{
    const int choice = m_years->findData(years);
    if (choice >= 0) {
        m_years->setCurrentIndex(choice);
        return;
    }
    m_years->addItem(DataFormats::formatGrouped1(years), years);
    m_years->setCurrentIndex(m_years->count() - 1);
}

void ChangeWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_list->setShowGrid(m_state.settings.GridTable);
    const ArchiveModel &m = m_state.model;
    const hlavne_udaje &h = m.Hlavicka[m.Vozidlo];
    m_vehicle->setText(vehicleTitle(h));
    prepareEntry();
}

void ChangeWindow::prepareEntry()
{
    setEditingState(false);
    m_date->setDate(Fields::newEntryDate(changes().newestDate(), m_state.settings.ShowLastDate,
                                         m_main.clock().today()));
    while (m_years->count() > m_standardYears)
        m_years->removeItem(m_standardYears);
    m_years->setCurrentIndex(m_years->findData(1.0));
    m_odometer->clear();
    m_life->clear();
    clearOwnFields();
    m_odometerUnit->setCurrentIndex(0);
    m_lifeUnit->setCurrentIndex(0);
    firstField()->setFocus();
}

void ChangeWindow::setEditingState(bool editing)
{
    const QString caption = QStringLiteral(".Caption");
    m_entryBox->setTitle(
        text(editing ? QStringLiteral("EditBoxCaption") : m_entryBox->objectName() + caption));
    m_insert->setText(
        text(editing ? QStringLiteral("EditInsertCaption") : m_insert->objectName() + caption));
    m_close->setEnabled(!editing);
    enableListCommands();
    editingChanged(editing);
}

bool ChangeWindow::listCommandsOpen() const
{
    return !changes().editing() && m_list->isVisibleTo(this);
}

void ChangeWindow::enableListCommands()
{
    for (FlatButton *b : {m_edit, m_delete})
        b->setEnabled(listCommandsOpen());
}

bool ChangeWindow::cmdVlozitClick()
{
    if (!m_date->acceptTyped())
        return false;
    const int row = store();
    if (row < 0)
        return false;
    m_rows->refresh();
    selectListRow(m_list, row);
    entriesChanged();
    runIndicators();
    prepareEntry();
    return true;
}

void ChangeWindow::cmdUpravitClick()
{
    if (!listCommandsOpen())
        return;
    const int r = selectedRow();
    if (r < 0) {
        m_list->setFocus();
        return;
    }
    load(r);
    changes().takeOut(r);
    m_editedRow = r;
    m_rows->refresh();
    entriesChanged();
    setEditingState(true);
    firstField()->setFocus();
}

void ChangeWindow::cmdZrusitClick()
{
    if (changes().editing()) {
        changes().putBack();
        m_rows->refresh();
        selectListRow(m_list, m_editedRow);
        entriesChanged();
        runIndicators();
    }
    prepareEntry();
}

void ChangeWindow::cmdVymazatClick()
{
    if (!listCommandsOpen())
        return;
    const int r = selectedRow();
    if (r < 0) {
        firstField()->setFocus();
        return;
    }
    if (!m_state.settings.DeletingFree &&
        m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                       deleteQuestion(r)) != Prompter::Answer::Yes) {
        firstField()->setFocus();
        return;
    }
    changes().remove(r);
    m_rows->refresh();
    selectListRow(m_list, r);
    entriesChanged();
    runIndicators();
    firstField()->setFocus();
}

void ChangeWindow::listDblClick()
{
    const int r = selectedRow();
    if (r >= 0)
        m_prompter.information(this, information(r));
}

bool ChangeWindow::FormCloseQuery()
{
    const MessageTable &m = m_state.messages;
    if (!changes().editing()) {
        if (!entryPending())
            return true;
        switch (m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNoCancel,
                               m[notInsertedMessage()])) {
        case Prompter::Answer::Yes:
            // A refused entry keeps the window open, so that it is not lost.
            return cmdVlozitClick();
        case Prompter::Answer::No:
            return true;
        case Prompter::Answer::Cancel:
            return false;
        }
    }
    switch (m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNoCancel,
                           m[editUnfinishedMessage()])) {
    case Prompter::Answer::Yes:
        changes().drop();
        runIndicators();
        break;
    case Prompter::Answer::No:
        changes().putBack();
        m_rows->refresh();
        entriesChanged();
        runIndicators();
        break;
    case Prompter::Answer::Cancel:
        return false;
    }
    setEditingState(false);
    return true;
}

void ChangeWindow::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

bool ChangeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress && m_state.settings.UseHotkeys &&
        listCommandsOpen()) {
        // The hot keys press the buttons, so they read the date typed as a click does.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Delete:
        case Qt::Key_F8:
            m_delete->click();
            return true;
        case Qt::Key_F4:
            m_edit->click();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
