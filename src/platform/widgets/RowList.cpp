#include "platform/widgets/RowList.h"

#include "platform/ListEntry.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace {

// Keeps the current row and the selected row one and the same.
class RowKeeper : public QObject {
public:
    explicit RowKeeper(QAbstractItemView *view)
        : QObject(view), m_view(view), m_model(view->model())
    {
        QItemSelectionModel *selection = view->selectionModel();
        QAbstractItemModel *model = view->model();
        connect(selection, &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &current) {
                    if (current.isValid() &&
                        !m_view->selectionModel()->isRowSelected(current.row(), current.parent()))
                        selectRow(current.row());
                });
        // A row that is no longer selected is no longer current either: the keyboard starts
        // from the top again rather than from a row it does not show.
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
            QItemSelectionModel *s = m_view->selectionModel();
            if (s->selectedRows().isEmpty() && s->currentIndex().isValid())
                s->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            m_picked = pickAt(selectedRow());
        });
        // The viewport goes before a model the view owns, which empties itself on the way out:
        // it ends these connections while the view can still be told anything.
        QWidget *alive = view->viewport();
        connect(model, &QAbstractItemModel::dataChanged, alive,
                [this] { m_picked = pickAt(selectedRow()); });
        // A list filled again may show other rows, or the same ones in another order, or
        // another vehicle's: the entry the user picked stays selected where it is now, and no
        // other row is chosen for them, however like it. The list's own commands select the row
        // they leave behind themselves.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, alive,
                [this] { m_kept = std::exchange(m_picked, {}); });
        connect(model, &QAbstractItemModel::modelReset, alive, [this] {
            const int row = rowOf(std::exchange(m_kept, {}));
            if (row >= 0)
                selectListRow(m_view, row);
            else
                leaveNoCursorRow();
        });
        leaveNoCursorRow();
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->modifiers() == Qt::NoModifier &&
                (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
                const int rows = m_view->model()->rowCount(m_view->rootIndex());
                if (rows > 0)
                    selectListRow(m_view, key->key() == Qt::Key_Home ? 0 : rows - 1);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The entry the user picked: what its row gives as the list's entry, and how many rows
    // before it give the same, which tells entries equal in every respect apart by their order
    // (every sort of the lists keeps the order of equal entries).
    struct Pick {
        QVariant entry;
        int rank = 0;
    };

    // Read from the selection's own ranges: a model may already hold fewer rows when it says it
    // is about to change.
    int selectedRow() const
    {
        const QItemSelection selection = m_view->selectionModel()->selection();
        return selection.isEmpty() ? -1 : selection.first().top();
    }

    // The entry a row shows as its model gives it, or else the row's texts.
    QVariant entryOf(int row) const
    {
        // A model being destroyed still has its selection cleared, and no rows to read.
        const QAbstractItemModel *model = m_model;
        const QModelIndex root = m_view->rootIndex();
        if (!model || row < 0 || row >= model->rowCount(root))
            return {};
        const QVariant entry = model->index(row, 0, root).data(ListEntryRole);
        if (entry.isValid())
            return entry;
        QStringList texts;
        for (int column = 0; column < model->columnCount(root); ++column)
            texts << model->index(row, column, root).data().toString();
        return texts;
    }

    Pick pickAt(int row) const
    {
        Pick pick{entryOf(row)};
        if (!pick.entry.isValid())
            return {};
        for (int before = 0; before < row; ++before)
            pick.rank += entryOf(before) == pick.entry;
        return pick;
    }

    // The row that shows the entry picked; -1 when none does.
    int rowOf(const Pick &pick) const
    {
        if (!pick.entry.isValid())
            return -1;
        int rank = pick.rank;
        const int rows = m_view->model()->rowCount(m_view->rootIndex());
        for (int row = 0; row < rows; ++row)
            if (entryOf(row) == pick.entry && rank-- == 0)
                return row;
        return -1;
    }

    // A view that takes the focus without a current row puts its cursor on the first row,
    // which would then be selected without the user having picked it; told that it has no
    // current row, it leaves the first move to the keyboard.
    void leaveNoCursorRow() { m_view->setCurrentIndex(QModelIndex()); }

    void selectRow(int row)
    {
        const QModelIndex index = m_view->model()->index(row, 0, m_view->rootIndex());
        m_view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    }

    QAbstractItemView *m_view;
    const QPointer<QAbstractItemModel> m_model;
    // Read while the model and the selection agree.
    Pick m_picked;
    Pick m_kept;
};

// A list marks the focus on its current row; an empty list has none, nor has a list the user
// has picked nothing in yet, so the mark goes round the whole of it, drawn over the visible part
// of its rows' area and passing every click through.
class NoRowFocus : public QWidget {
public:
    explicit NoRowFocus(QAbstractItemView *view) : QWidget(view->viewport()), m_view(view)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        view->viewport()->installEventFilter(this);
        view->installEventFilter(this);
        QAbstractItemModel *model = view->model();
        const auto repaint = [this] { update(); };
        connect(model, &QAbstractItemModel::modelReset, this, repaint);
        connect(model, &QAbstractItemModel::rowsInserted, this, repaint);
        connect(model, &QAbstractItemModel::rowsRemoved, this, repaint);
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, repaint);
        setGeometry(view->viewport()->rect());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view->viewport() && event->type() == QEvent::Resize)
            setGeometry(m_view->viewport()->rect());
        else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        return QWidget::eventFilter(watched, event);
    }

    // The area scrolls its children with the rows; the mark stays where the user looks.
    void moveEvent(QMoveEvent *) override
    {
        if (pos() != QPoint())
            move(QPoint());
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!m_view->hasFocus() || m_view->currentIndex().isValid())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(m_view);
        // Shown however the focus came, by Tab or by the window that opened the list.
        option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        option.rect = rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = m_view->palette().color(QPalette::Base);
        m_view->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, m_view);
    }

private:
    QAbstractItemView *m_view;
};

} // namespace

void makeRowList(QAbstractItemView *view)
{
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    if (auto *table = qobject_cast<QTableView *>(view))
        table->verticalHeader()->hide();
    new RowKeeper(view);
    new NoRowFocus(view);
}

void selectListRow(QAbstractItemView *view, int row)
{
    const QAbstractItemModel *model = view->model();
    const int rows = model->rowCount(view->rootIndex());
    if (rows == 0 || row < 0) {
        view->clearSelection();
        return;
    }
    const QModelIndex index = model->index(std::min(row, rows - 1), 0, view->rootIndex());
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    view->scrollTo(index);
}
