#pragma once

#include "archive/ArchiveModel.h"
#include "mainwindow/FuelCommands.h"

#include <QObject>

#include <optional>

class TformMain;

// The commands on the current vehicle's fuellings: new, edit, copy, paste and delete, the
// table's hot keys, its column sort and the consumption on a chosen fuelling.
class FuellingCommands : public QObject {
public:
    explicit FuellingCommands(TformMain &main);

    void mNewClick();
    void mEditClick();
    void mCopyClick();
    void mPasteClick();
    void mDeleteClick();
    void listTabulkaColumnClick(int column);
    void listTabulkaDblClick();

    // The fuelling the table's selected row shows, or -1.
    int selectedRecord() const;
    const FuelCommands::SortFlags &sortFlags() const { return m_sortFlags; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TformMain &m_main;
    // The records box of copy and paste.
    std::optional<FuelRecord> RecordClipboard;
    FuelCommands::SortFlags m_sortFlags;
};
