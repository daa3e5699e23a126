#pragma once

#include "archive/ArchiveModel.h"
#include "archive/DataFormats.h"
#include "platform/ListEntry.h"

#include <optional>

// The list of oil changes or of other part changes of the current vehicle, as its window
// changes it. An entry is edited by taking it out while a copy of the whole list is kept:
// inserting it again runs every check of a new entry, putting the copy back undoes the edit, and
// dropping the copy ends the edit without the entry.
class EditableChanges {
public:
    virtual ~EditableChanges() = default;
    // Without a current vehicle the list is empty.
    virtual int count() const = 0;
    // The day of the newest entry; none for an empty list.
    virtual QDate newestDate() const = 0;
    // Entry `index` as its list keeps the user's pick (listEntry).
    virtual QVariant entry(int index) const = 0;
    bool editing() const { return m_editing; }
    // Takes entry `index` out, keeping the whole list as it was.
    virtual void takeOut(int index) = 0;
    // The list as it was when the edit began.
    virtual void putBack() = 0;
    // The entry taken out stays out: the archive changed.
    virtual void drop() = 0;
    virtual void remove(int index) = 0;

protected:
    bool m_editing = false;
};

template <typename Entry> class ChangeRegister final : public EditableChanges {
public:
    using Lists = QList<QList<Entry>> ArchiveModel::*;
    ChangeRegister(ArchiveModel &model, Lists lists) : m_model(model), m_lists(lists) {}

    QList<Entry> &list() const { return (m_model.*m_lists)[m_model.Vozidlo]; }
    int count() const override { return vehicleChosen() ? int(list().size()) : 0; }
    QDate newestDate() const override { return count() > 0 ? list().first().Date : QDate(); }
    QVariant entry(int index) const override
    {
        return listEntry(m_model.vehicleKey(m_model.Vozidlo), list()[index]);
    }

    // A checked entry joins the list in its place, and an edit ends with it; the vehicle and the
    // archive changed. Gives the entry's place.
    int insert(const Entry &entry)
    {
        endEdit();
        list().append(entry);
        sortNewestFirst(list());
        changed();
        return int(list().lastIndexOf(entry));
    }
    void remove(int index) override
    {
        list().removeAt(index);
        changed();
    }
    void takeOut(int index) override
    {
        m_backup = list();
        m_editing = true;
        list().removeAt(index);
    }
    void putBack() override
    {
        list() = *m_backup;
        endEdit();
    }
    void drop() override
    {
        endEdit();
        changed();
    }

private:
    void endEdit()
    {
        m_backup.reset();
        m_editing = false;
    }

    bool vehicleChosen() const
    {
        return m_model.Vozidlo >= 0 && m_model.Vozidlo < m_model.vehicleCount();
    }
    void changed()
    {
        m_model.Hlavicka[m_model.Vozidlo].LastUpdate = DataFormats::wallClockNow();
        m_model.MarkArchiveModified();
    }

    ArchiveModel &m_model;
    Lists m_lists;
    std::optional<QList<Entry>> m_backup;
};
