#include "accessories/windows/uCalculator.h"

#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"
#include "state/widgets/TextValidator.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

using DataFormats::CrLf;

namespace {

QLabel *display(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A long result is cut off rather than widening the window; a double-click shows it whole.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

} // namespace

TformCalculator::TformCalculator(ProgramState &state, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter)
{
    setObjectName(QStringLiteral("formCalculator"));
    setFixedSize(400, 280);
    buildPage();
    buildPanel(m_conversions, "_B", "boxConversions", "listConversions_B", "cConv_B", "cAddConv_B");
    buildPanel(m_constants, "_C", "boxConstants", "listConstants_C", "cConst_C", "cAddConst_C");
    lblMemory->hide();
}

FlatButton *TformCalculator::key(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = named(new FlatButton(caption, parent), name);
    // A click leaves the focus, and a selection, in the formula; Tab still reaches every key.
    b->setFocusPolicy(Qt::TabFocus);
    b->setMinimumSize(20, 22);
    return b;
}

void TformCalculator::buildPage()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_page = new QWidget(this);
    outer->addWidget(m_page);
    auto *grid = new QGridLayout(m_page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(4);

    txtPriklad = named(new QLineEdit(m_page), "txtPriklad");
    txtPriklad->setValidator(new ComposingValidator(txtPriklad));
    grid->addWidget(txtPriklad, 0, 0, 1, 9);
    stVysledok = display(QStringLiteral("stVysledok"), m_page);
    stVysledok->setMinimumHeight(txtPriklad->sizeHint().height());
    grid->addWidget(stVysledok, 1, 0, 1, 9);
    txtVysledok = named(new QLineEdit(m_page), "txtVysledok");
    txtVysledok->setReadOnly(true);
    txtVysledok->setAlignment(Qt::AlignRight);
    txtVysledok->hide();
    grid->addWidget(txtVysledok, 1, 0, 1, 9);

    struct Key {
        const char *name;
        const char *caption;
        const char *inserts; // nullptr: the key has a handler of its own
        int row;
        int column;
    };
    static const Key keys[] = {
        {"cSin", "Sin", "Sin(", 2, 0},    {"cCos", "Cos", "Cos(", 2, 1},
        {"cTg", "Tg", "Tg(", 2, 2},       {"c7", "7", "7", 2, 3},
        {"c8", "8", "8", 2, 4},           {"c9", "9", "9", 2, 5},
        {"cDelene", "/", "/", 2, 6},      {"cC", "C", nullptr, 2, 7},
        {"cM", "M", nullptr, 2, 8},       {"cCtg", "CTg", "CTg(", 3, 0},
        {"cSqrt", "Sqrt", "Sqrt(", 3, 1}, {"cLn", "Ln", "Ln(", 3, 2},
        {"c4", "4", "4", 3, 3},           {"c5", "5", "5", 3, 4},
        {"c6", "6", "6", 3, 5},           {"cKrat", "*", "*", 3, 6},
        {"cDEL", "DEL", nullptr, 3, 7},   {"cMR", "MR", nullptr, 3, 8},
        {"cAbs", "Abs", "Abs(", 4, 0},    {"cX2", "x^2", "^2", 4, 1},
        {"cX3", "x^3", "^3", 4, 2},       {"c1", "1", "1", 4, 3},
        {"c2", "2", "2", 4, 4},           {"c3", "3", "3", 4, 5},
        {"cMinus", "-", "-", 4, 6},       {"cZLava", "(", "(", 4, 7},
        {"cMC", "MC", nullptr, 4, 8},     {"cXY", "x^y", "^", 5, 0},
        {"cPI", "Pi", "3.14159", 5, 1},   {"c0", "0", "0", 5, 3},
        {"cBodka", ".", ".", 5, 4},       {"cRovnasa", "=", nullptr, 5, 5},
        {"cPlus", "+", "+", 5, 6},        {"cTPrava", ")", ")", 5, 7},
        {"cANS", "ANS", nullptr, 5, 8},
    };
    for (const Key &k : keys) {
        FlatButton *b = key(k.name, QString::fromLatin1(k.caption), m_page);
        grid->addWidget(b, k.row, k.column);
        if (k.inserts) {
            const QString text = QString::fromLatin1(k.inserts);
            connect(b, &QPushButton::clicked, this, [this, text] { vlozenie_hodnoty(text); });
        }
    }
    const std::pair<const char *, void (TformCalculator::*)()> handlers[] = {
        {"cC", &TformCalculator::cCClick},     {"cM", &TformCalculator::cMClick},
        {"cDEL", &TformCalculator::cDELClick}, {"cMR", &TformCalculator::cMRClick},
        {"cMC", &TformCalculator::cMCClick},   {"cRovnasa", &TformCalculator::cRovnasaClick},
        {"cANS", &TformCalculator::cANSClick},
    };
    for (const auto &[name, handler] : handlers)
        connect(m_page->findChild<FlatButton *>(QString::fromLatin1(name)), &QPushButton::clicked,
                this, handler);
    cM = m_page->findChild<FlatButton *>(QStringLiteral("cM"));

    GroupBox1 = named(new QGroupBox(m_page), "GroupBox1");
    auto *memory = new QVBoxLayout(GroupBox1);
    memory->setContentsMargins(2, 0, 2, 2);
    lblMemory = named(new QLabel(QStringLiteral("M"), GroupBox1), "lblMemory");
    lblMemory->setAlignment(Qt::AlignCenter);
    lblMemory->setToolTip(QStringLiteral("Memory"));
    memory->addWidget(lblMemory);
    grid->addWidget(GroupBox1, 5, 2);

    auto *conversions = key("cConversions", QString(), m_page);
    auto *constants = key("cConstants", QString(), m_page);
    grid->addWidget(conversions, 6, 0, 1, 5);
    grid->addWidget(constants, 6, 5, 1, 4);
    connect(conversions, &QPushButton::clicked, this, &TformCalculator::cConversionsClick);
    connect(constants, &QPushButton::clicked, this, &TformCalculator::cConstantsClick);

    for (QObject *o : std::initializer_list<QObject *>{txtPriklad, txtVysledok, stVysledok,
                                                       GroupBox1, lblMemory})
        o->installEventFilter(this);
}

void TformCalculator::buildPanel(Panel &panel, const char *suffix, const char *box,
                                 const char *list, const char *prefixKey, const char *addKey)
{
    auto name = [suffix](const char *base) { return QByteArray(base) + suffix; };
    panel.box = named(new QGroupBox(this), box);
    panel.box->setGeometry(5, 10, 390, 265);
    panel.box->hide();
    auto *grid = new QGridLayout(panel.box);
    grid->setSpacing(4);

    panel.edit = named(new QLineEdit(panel.box), name("txtPriklad").constData());
    panel.edit->setValidator(new ComposingValidator(panel.edit));
    grid->addWidget(panel.edit, 0, 0, 1, 5);
    panel.display = display(QString::fromLatin1(name("stVysledok")), panel.box);
    panel.display->setMinimumHeight(panel.edit->sizeHint().height());
    grid->addWidget(panel.display, 1, 0, 1, 5);

    const bool conversions = panel.table == CalcTables::Table::Conversions;
    panel.list = named(new QTreeWidget(panel.box), list);
    panel.list->setRootIsDecorated(false);
    panel.list->setSelectionMode(QAbstractItemView::NoSelection);
    panel.list->setHeaderLabels(
        conversions ? QStringList{QStringLiteral("Conv(01 - 20)"), QStringLiteral("Conv(21 - 40)")}
                    : QStringList{QStringLiteral("(01-10)"), QStringLiteral("(11-20)"),
                                  QStringLiteral("(21-30)")});
    int columnsWidth = 0;
    for (int c = 0; c < panel.list->columnCount(); ++c) {
        panel.list->setColumnWidth(c, conversions ? 120 : 80);
        columnsWidth += panel.list->columnWidth(c);
    }
    panel.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel.list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel.list->setMinimumWidth(columnsWidth + panel.list->verticalScrollBar()->sizeHint().width() +
                                2 * panel.list->frameWidth());
    panel.list->header()->setSectionsMovable(false);
    // Tab reaches the list for reading it; a click hands the focus back to the formula.
    panel.list->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(panel.list, 2, 0, 5, 1);

    const std::tuple<const char *, QString, int, int> keys[] = {
        {"c7", QStringLiteral("7"), 2, 1},     {"c8", QStringLiteral("8"), 2, 2},
        {"c9", QStringLiteral("9"), 2, 3},     {"c4", QStringLiteral("4"), 3, 1},
        {"c5", QStringLiteral("5"), 3, 2},     {"c6", QStringLiteral("6"), 3, 3},
        {"c1", QStringLiteral("1"), 4, 1},     {"c2", QStringLiteral("2"), 4, 2},
        {"c3", QStringLiteral("3"), 4, 3},     {"c0", QStringLiteral("0"), 5, 1},
        {"cBodka", QStringLiteral("."), 5, 2}, {"cZPrava", QStringLiteral(")"), 5, 3},
    };
    for (const auto &[base, caption, row, column] : keys) {
        FlatButton *b = key(name(base).constData(), caption, panel.box);
        grid->addWidget(b, row, column);
        // An init-capture, since clang 14 cannot capture a structured binding.
        connect(b, &QPushButton::clicked, this, [this, conversions, caption = caption] {
            if (conversions)
                vlozenie_hodnoty_B(caption);
            else
                vlozenie_hodnoty_C(caption);
        });
    }
    FlatButton *prefix = key(prefixKey, CalcTables::prefix(panel.table), panel.box);
    grid->addWidget(prefix, 6, 1, 1, 3);
    connect(prefix, &QPushButton::clicked, this,
            [&panel] { insertInto(panel.edit, CalcTables::prefix(panel.table)); });

    FlatButton *clear = key(name("cC").constData(), QStringLiteral("C"), panel.box);
    FlatButton *info = key(name("cI").constData(), QStringLiteral("i"), panel.box);
    FlatButton *cancel = key(name("cX").constData(), QStringLiteral("X"), panel.box);
    FlatButton *equals = key(name("cRovnasa").constData(), QStringLiteral("="), panel.box);
    FlatButton *add = key(addKey, QString(), panel.box);
    grid->addWidget(clear, 2, 4);
    grid->addWidget(info, 3, 4);
    grid->addWidget(cancel, 4, 4);
    grid->addWidget(equals, 5, 4, 2, 1);
    grid->addWidget(add, 7, 0, 1, 5);
    connect(clear, &QPushButton::clicked, this, [&panel] {
        panel.edit->clear();
        panel.edit->setFocus();
    });
    using Handler = void (TformCalculator::*)();
    const auto pick = [conversions](Handler b, Handler c) { return conversions ? b : c; };
    connect(info, &QPushButton::clicked, this,
            pick(&TformCalculator::cI_BClick, &TformCalculator::cI_CClick));
    connect(cancel, &QPushButton::clicked, this,
            pick(&TformCalculator::cX_BClick, &TformCalculator::cX_CClick));
    connect(equals, &QPushButton::clicked, this,
            pick(&TformCalculator::cRovnasa_BClick, &TformCalculator::cRovnasa_CClick));
    connect(add, &QPushButton::clicked, this,
            pick(&TformCalculator::cAddConv_BClick, &TformCalculator::cAddConst_CClick));

    for (QObject *o : std::initializer_list<QObject *>{panel.edit, panel.display,
                                                       panel.list->viewport(), panel.box})
        o->installEventFilter(this);
}

void TformCalculator::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    for (Panel *p : {&m_conversions, &m_constants}) {
        p->box->hide();
        p->display->setText(QStringLiteral("0"));
    }
    m_page->show();
    stVysledok->setText(QStringLiteral("0"));
    txtVysledok->hide();
    fillLists();
    nastav_focus();
}

void TformCalculator::fillLists()
{
    for (Panel *p : {&m_conversions, &m_constants}) {
        p->list->clear();
        const int columns = p->list->columnCount();
        const int rows = CalcTables::size(p->table) / columns;
        for (int i = 1; i <= rows; ++i) {
            QStringList cells;
            for (int c = 0; c < columns; ++c) {
                const int n = i + c * rows;
                cells << QString::asprintf("%02d ", n) + CalcTables::label(p->table, n);
            }
            new QTreeWidgetItem(p->list, cells);
        }
    }
}

// ---- Focus and insertion ----

void TformCalculator::focusKeepingCaret(QLineEdit *edit)
{
    // Only a focus by Tab selects the whole text; the caret stays where it was.
    edit->setFocus(Qt::OtherFocusReason);
}

void TformCalculator::insertInto(QLineEdit *edit, const QString &text)
{
    edit->insert(text);
    focusKeepingCaret(edit);
}

void TformCalculator::nastav_focus()
{
    focusKeepingCaret(txtPriklad);
}

void TformCalculator::vlozenie_hodnoty(const QString &text)
{
    insertInto(txtPriklad, text);
}

void TformCalculator::vlozenie_hodnoty_B(const QString &text)
{
    insertInto(m_conversions.edit, text);
}

void TformCalculator::vlozenie_hodnoty_C(const QString &text)
{
    insertInto(m_constants.edit, text);
}

// ---- The formula ----

void TformCalculator::cRovnasaClick()
{
    const CalcSession::Outcome o = m_session.evaluate(txtPriklad->text(), stVysledok->text());
    if (o.box == CalcSession::Outcome::Box::EngineError)
        m_prompter.show(this, Prompter::Kind::Plain, o.engineError);
    stVysledok->setText(o.display);
    if (o.box == CalcSession::Outcome::Box::UnknownOperation)
        m_prompter.error(this, languageTable(m_state.settings.Jazyk)
                                   .text(QStringLiteral("formCalculator.UnknownOperation")));
    nastav_focus();
}

void TformCalculator::cCClick()
{
    txtPriklad->clear();
    nastav_focus();
}

void TformCalculator::cDELClick()
{
    txtPriklad->backspace();
    nastav_focus();
}

void TformCalculator::cMClick()
{
    if (m_session.store(stVysledok->text())) {
        lblMemory->setToolTip(m_session.memoryHint());
        lblMemory->show();
        // One value is kept until the memory is cleared.
        cM->setEnabled(false);
    }
    nastav_focus();
}

void TformCalculator::cMRClick()
{
    const QString value = m_session.recalled();
    if (value.isEmpty())
        nastav_focus();
    else
        vlozenie_hodnoty(value);
}

void TformCalculator::cMCClick()
{
    m_session.clearMemory();
    lblMemory->hide();
    cM->setEnabled(true);
    nastav_focus();
}

void TformCalculator::cANSClick()
{
    vlozenie_hodnoty(m_session.answer());
}

void TformCalculator::stVysledokDblClick()
{
    txtVysledok->setText(stVysledok->text().replace(u'.', u','));
    txtVysledok->show();
    txtVysledok->raise();
    txtVysledok->setFocus();
    txtVysledok->selectAll();
}

void TformCalculator::hideResultCopy()
{
    txtVysledok->hide();
}

// ---- The panels ----

long double TformCalculator::tableValue(CalcTables::Table table, quint8 n, long double x)
{
    if (n == 0)
        return 0;
    if (n > CalcTables::size(table)) {
        m_prompter.error(
            this, m_state.messages[table == CalcTables::Table::Conversions ? "Msg_MaxConversion"
                                                                           : "Msg_MaxConstant"]);
        return 0;
    }
    return CalcTables::apply(table, n, x);
}

long double TformCalculator::GetUnitConversion(quint8 n, long double x)
{
    return tableValue(CalcTables::Table::Conversions, n, x);
}

QString TformCalculator::GetUnitConversionInfo(quint8 n) const
{
    return CalcTables::label(CalcTables::Table::Conversions, n);
}

long double TformCalculator::GetScientificConstant(quint8 n, long double x)
{
    return tableValue(CalcTables::Table::Constants, n, x);
}

QString TformCalculator::GetScientificConstantInfo(quint8 n) const
{
    return CalcTables::label(CalcTables::Table::Constants, n);
}

void TformCalculator::openPanel(Panel &panel)
{
    CalcCaretPos = txtPriklad->cursorPosition();
    m_page->hide();
    panel.box->show();
    panel.box->raise();
    focusKeepingCaret(panel.edit);
}

void TformCalculator::closePanel(Panel &panel, bool insertResult)
{
    panel.box->hide();
    m_page->show();
    txtPriklad->setFocus();
    txtPriklad->setCursorPosition(CalcCaretPos);
    if (insertResult)
        txtPriklad->insert(*panel.result);
}

void TformCalculator::panelEquals(Panel &panel)
{
    if (panel.edit->text().isEmpty()) {
        m_prompter.information(this, m_state.messages["Msg_WriteFormula"]);
        focusKeepingCaret(panel.edit);
        return;
    }
    *panel.result = QStringLiteral("0");
    const std::optional<CalcTables::PanelFormula> f =
        CalcTables::readPanelFormula(panel.edit->text(), panel.table);
    const auto n = f ? quint8(f->number & 0xFF) : quint8(0);
    const double value = f ? double(tableValue(panel.table, n, f->coefficient)) : 0;
    // A coefficient so large that its result has no number form is as wrong as no coefficient.
    if (!f || !std::isfinite(value)) {
        m_prompter.error(this, m_state.messages["Msg_WrongFormula"]);
        focusKeepingCaret(panel.edit);
        return;
    }
    if (value != 0) {
        *panel.result = formulaNumber(value);
        panel.display->setText(f->coefficientText + u' ' + CalcTables::label(panel.table, n) +
                               QStringLiteral(" = ") + *panel.result);
    }
    focusKeepingCaret(panel.edit);
}

void TformCalculator::panelInfo(Panel &panel)
{
    const QString coefficient = m_state.messages["Msg_Coefficient"];
    const QString range = panel.table == CalcTables::Table::Conversions
                              ? QStringLiteral("Conv(01-40)")
                              : QStringLiteral("Const(01-30)");
    m_prompter.information(this,
                           coefficient + range + CrLf + coefficient + QStringLiteral(" = R-{0}"));
    focusKeepingCaret(panel.edit);
}

void TformCalculator::cConversionsClick()
{
    openPanel(m_conversions);
}

void TformCalculator::cConstantsClick()
{
    openPanel(m_constants);
}

void TformCalculator::cRovnasa_BClick()
{
    panelEquals(m_conversions);
}

void TformCalculator::cRovnasa_CClick()
{
    panelEquals(m_constants);
}

void TformCalculator::cAddConv_BClick()
{
    closePanel(m_conversions, true);
}

void TformCalculator::cAddConst_CClick()
{
    closePanel(m_constants, true);
}

void TformCalculator::cX_BClick()
{
    closePanel(m_conversions, false);
}

void TformCalculator::cX_CClick()
{
    closePanel(m_constants, false);
}

void TformCalculator::cI_BClick()
{
    panelInfo(m_conversions);
}

void TformCalculator::cI_CClick()
{
    panelInfo(m_constants);
}

// ---- Keys and clicks ----

// Typed characters beyond the digits and the operators are dropped (letters, blanks and the
// rest come from the keys); Enter evaluates, the decimal keys insert a point, and the space bar
// selects the whole formula. Editing keys and shortcuts pass.
bool TformCalculator::filterKey(QLineEdit *edit, QKeyEvent *event)
{
    Panel *panel = edit == m_conversions.edit ? &m_conversions
                   : edit == m_constants.edit ? &m_constants
                                              : nullptr;
    QLineEdit *target = panel ? edit : txtPriklad;
    const int k = event->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (!target->text().isEmpty()) {
            if (panel)
                panelEquals(*panel);
            else
                cRovnasaClick();
        }
        return true;
    }
    if (k == Qt::Key_Space) {
        target->setFocus();
        target->selectAll();
        return true;
    }
    if (k == Qt::Key_Period || ((event->modifiers() & Qt::KeypadModifier) && k == Qt::Key_Comma)) {
        insertInto(target, QStringLiteral("."));
        return true;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text[0].isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    static const QString formulaKeys = QStringLiteral("()*+-/0123456789");
    static const QString panelKeys = QStringLiteral(")0123456789");
    return !(panel ? panelKeys : formulaKeys).contains(text[0]);
}

bool TformCalculator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            return filterKey(edit, static_cast<QKeyEvent *>(event));
        break;
    case QEvent::FocusOut:
        if (watched == txtVysledok &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            hideResultCopy();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == stVysledok) {
            stVysledokDblClick();
            return true;
        }
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        if (watched == GroupBox1 || watched == lblMemory)
            hideResultCopy();
        for (Panel *p : {&m_conversions, &m_constants}) {
            if (watched == p->display || watched == p->list->viewport() || watched == p->box) {
                focusKeepingCaret(p->edit);
                return watched == p->box;
            }
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TformCalculator::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
    if (m_page->isVisible())
        nastav_focus();
}

void TformCalculator::mouseDoubleClickEvent(QMouseEvent *event)
{
    QDialog::mouseDoubleClickEvent(event);
    if (m_page->isVisible())
        nastav_focus();
}
