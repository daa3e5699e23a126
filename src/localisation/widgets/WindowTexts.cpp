#include "localisation/widgets/WindowTexts.h"

#include "localisation/LanguageTables.h"
#include "localisation/widgets/MenuAccelerators.h"
#include "localisation/widgets/SubmenuNames.h"
#include "localisation/widgets/ToolBarNames.h"
#include "platform/widgets/TitleRoom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace {

// The choice a field says after its own name, and that name.
constexpr char kSaidChoice[] = "saidChoice";
constexpr char kOwnName[] = "ownAccessibleName";

void setCaption(QObject *o, const QString &text)
{
    if (auto *menu = qobject_cast<QMenu *>(o))
        menu->setTitle(text);
    else if (auto *bar = qobject_cast<QToolBar *>(o))
        bar->setWindowTitle(text);
    else if (auto *action = qobject_cast<QAction *>(o))
        action->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(o))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(o))
        button->setText(text);
    else if (auto *box = qobject_cast<QGroupBox *>(o))
        box->setTitle(text);
}

void setHint(QObject *o, const QString &text)
{
    if (auto *w = qobject_cast<QWidget *>(o))
        w->setToolTip(text);
    else if (auto *action = qobject_cast<QAction *>(o))
        action->setToolTip(text);
    else if (auto *tray = qobject_cast<QSystemTrayIcon *>(o))
        tray->setToolTip(text);
}

void setItem(QObject *o, int item, const QString &text)
{
    auto *combo = qobject_cast<QComboBox *>(o);
    if (combo && item < combo->count())
        combo->setItemText(item, text);
}

// A column keeps the width its window or its user gives it, widened where its title in this
// language needs more; a column widened here goes back to its own width for a shorter title.
void fitColumn(QHeaderView *header, int column)
{
    const QHeaderView::ResizeMode mode = header->sectionResizeMode(column);
    if (mode != QHeaderView::Interactive && mode != QHeaderView::Fixed)
        return;
    const QByteArray own = "ownColumnWidth" + QByteArray::number(column);
    const QByteArray widened = "widenedColumnWidth" + QByteArray::number(column);
    const int width = header->sectionSize(column);
    const bool wasWidened = header->property(widened.constData()).toInt() == width;
    if (!wasWidened)
        header->setProperty(own.constData(), width);
    const int ownWidth = header->property(own.constData()).toInt();
    const int fitted = std::max(ownWidth, columnTitleRoom(header, column));
    header->setProperty(widened.constData(), fitted > ownWidth ? fitted : -1);
    if (fitted != width)
        header->resizeSection(column, fitted);
}

QHeaderView *columnHeader(QAbstractItemView *view)
{
    if (auto *table = qobject_cast<QTableView *>(view))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(view))
        return tree->header();
    return nullptr;
}

// The title a screen reader says for a column whose shown title the window sets itself. A list
// that shows no titles takes it as its title too: a screen reader asks a list without rows for
// its columns' titles there, before it has a cell to ask.
void setSpokenColumn(QObject *o, int column, const QString &text)
{
    auto *view = qobject_cast<QAbstractItemView *>(o);
    if (!view || !view->model())
        return;
    view->model()->setHeaderData(column, Qt::Horizontal, text, Qt::AccessibleTextRole);
    if (QHeaderView *header = columnHeader(view); header && header->isHidden())
        view->model()->setHeaderData(column, Qt::Horizontal, text);
}

void setColumn(QObject *o, int column, const QString &text)
{
    auto *view = qobject_cast<QAbstractItemView *>(o);
    if (!view || !view->model())
        return;
    view->model()->setHeaderData(column, Qt::Horizontal, text);
    if (QHeaderView *header = columnHeader(view))
        fitColumn(header, column);
}

// A control a label may name: one that takes the focus and says nothing itself.
bool takesALabel(const QWidget *w)
{
    return w && !qobject_cast<const QLabel *>(w) && !qobject_cast<const QAbstractButton *>(w) &&
           !qobject_cast<const QGroupBox *>(w) && (w->focusPolicy() & Qt::ClickFocus);
}

bool isField(const QLayoutItem *item)
{
    return item && takesALabel(item->widget());
}

// A label the table writes is the label of the control laid out just after it: beside it in its
// row of a grid or a row of controls, under it in a column. A label the window composes (a
// vehicle's name) labels nothing.
void pairLabel(QLayoutItem *labelItem, QLayoutItem *next, const QSet<QObject *> &captioned)
{
    auto *label = labelItem ? qobject_cast<QLabel *>(labelItem->widget()) : nullptr;
    if (label && captioned.contains(label) && !label->buddy() && isField(next))
        label->setBuddy(next->widget());
}

// A label left over that stands just after a field no label names ("years" after its choice)
// is that field's label.
void pairTrailingLabel(QLayoutItem *labelItem, QLayoutItem *before,
                       const QSet<QObject *> &captioned, QSet<const QWidget *> &labelled)
{
    auto *label = labelItem ? qobject_cast<QLabel *>(labelItem->widget()) : nullptr;
    if (label && captioned.contains(label) && !label->buddy() && isField(before) &&
        !labelled.contains(before->widget())) {
        label->setBuddy(before->widget());
        labelled.insert(before->widget());
    }
}

template <typename Pair> void eachNeighbour(QWidget *window, Pair pair)
{
    for (QLayout *layout : window->findChildren<QLayout *>()) {
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            for (int i = 0; i < grid->count(); ++i) {
                int row, column, rows, columns;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                pair(grid->itemAt(i), grid->itemAtPosition(row, column + columns),
                     column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr);
            }
        } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
            for (int i = 0; i < box->count(); ++i)
                pair(box->itemAt(i), box->itemAt(i + 1), i > 0 ? box->itemAt(i - 1) : nullptr);
        }
    }
}

void pairLabels(QWidget *window, const QSet<QObject *> &captioned)
{
    eachNeighbour(window, [&captioned](QLayoutItem *item, QLayoutItem *next, QLayoutItem *) {
        pairLabel(item, next, captioned);
    });
    QSet<const QWidget *> labelled;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy())
            labelled.insert(label->buddy());
    eachNeighbour(window, [&](QLayoutItem *item, QLayoutItem *, QLayoutItem *before) {
        pairTrailingLabel(item, before, captioned, labelled);
    });
}

QString withoutColon(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.endsWith(u':') ? trimmed.chopped(1).trimmed() : trimmed;
}

// The field's own name and the item of its choice ("Kilometre reading, mi"), said by its label
// too, as a screen reader says a field's label in place of its name.
void sayChoice(QWidget *field)
{
    const auto *choice = qobject_cast<QComboBox *>(field->property(kSaidChoice).value<QObject *>());
    const QString own = field->property(kOwnName).toString();
    if (!choice || own.isEmpty())
        return;
    const QString name =
        withoutColon(own) + QStringLiteral(", ") + withoutColon(choice->currentText());
    field->setAccessibleName(name);
    for (QLabel *label : field->window()->findChildren<QLabel *>())
        if (label->buddy() == field)
            label->setAccessibleName(name);
}

QString withoutMnemonic(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'&')
            text.remove(i, 1);
    return text.simplified();
}

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// A caption of signs alone ("+", "<-") is no name a screen reader can say in words.
bool saysNothing(const QString &caption)
{
    return std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
}

// The name a screen reader says for `w`, from the texts just written: a control's own label, a
// list's group box, a picture's hint, the hint of a button captioned without a word ("+"), a
// toolbar's title. A captioned button and a check box are named by their caption already.
QString derivedName(const QWidget *w, const QHash<const QWidget *, QString> &labels)
{
    if (labels.contains(w))
        return labels.value(w);
    if (const auto *bar = qobject_cast<const QToolBar *>(w))
        return bar->windowTitle();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return saysNothing(button->text()) ? plain(w->toolTip()).simplified() : QString();
    if (qobject_cast<const QAbstractItemView *>(w))
        for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            if (const auto *box = qobject_cast<const QGroupBox *>(p))
                return withoutMnemonic(box->title());
    return QString();
}

void nameControls(QWidget *window, const QSet<QObject *> &captioned, const QSet<QObject *> &named)
{
    // A label the window writes itself (":", "1 € =") labels its field when the table names it.
    pairLabels(window, captioned | named);
    QHash<const QWidget *, QString> labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy())
            labels.insert(label->buddy(), named.contains(label)
                                              ? label->accessibleName()
                                              : withoutMnemonic(plain(label->text())));
    for (QWidget *w : window->findChildren<QWidget *>())
        if (!named.contains(w))
            w->setAccessibleName(derivedName(w, labels));
    // A screen reader says a field's label rather than its name, so a label of a field the table
    // names in words of its own ("years" of "Oil utility, years") says those words.
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() && named.contains(label->buddy()) && !named.contains(label))
            label->setAccessibleName(label->buddy()->accessibleName());
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->property(kSaidChoice).isValid()) {
            w->setProperty(kOwnName, w->accessibleName());
            sayChoice(w);
        }
}

} // namespace

void applyWindowTexts(QWidget *window, const LanguageTable &table)
{
    static const QString column = QStringLiteral("Column");
    static const QString spokenColumn = QStringLiteral("SpokenColumn");
    static const QString item = QStringLiteral("Item");
    QSet<QObject *> captioned;
    QSet<QObject *> named;
    for (const LanguageTable::WindowText &t : table.windowTexts(window->objectName())) {
        if (t.component.isEmpty()) {
            if (t.property == QStringLiteral("Title"))
                window->setWindowTitle(t.text);
            continue;
        }
        QObject *o = window->findChild<QObject *>(t.component);
        if (!o)
            continue;
        if (t.property == QStringLiteral("Caption")) {
            setCaption(o, t.text);
            captioned.insert(o);
        } else if (t.property == QStringLiteral("Hint"))
            setHint(o, t.text);
        else if (t.property.startsWith(spokenColumn))
            setSpokenColumn(o, t.property.mid(spokenColumn.size()).toInt(), t.text);
        else if (t.property.startsWith(column))
            setColumn(o, t.property.mid(column.size()).toInt(), t.text);
        else if (t.property.startsWith(item))
            setItem(o, t.property.mid(item.size()).toInt(), t.text);
        else if (auto *w = qobject_cast<QWidget *>(o); w && t.property == QStringLiteral("Name")) {
            w->setAccessibleName(t.text);
            named.insert(w);
        }
    }
    if (auto *composed = dynamic_cast<ComposedTexts *>(window))
        composed->translate(table);
    markMenuAccelerators(window);
    readSubmenuItemsByTheirNames();
    readToolBarsByTheirNames();
    nameControls(window, captioned, named);
}

void sayChoiceInName(QWidget *field, QComboBox *choice)
{
    field->setProperty(kSaidChoice, QVariant::fromValue<QObject *>(choice));
    QObject::connect(choice, &QComboBox::currentIndexChanged, field, [field] { sayChoice(field); });
}
