#pragma once

#include "archive/LineFile.h"

#include <QObject>
#include <QString>

class QWidget;
class TformMain;

// The export of a vehicle to an exported-vehicle file and the import of one into the open
// archive, or into a new one when none is open.
class ExportImportCommands : public QObject {
public:
    explicit ExportImportCommands(TformMain &main);

    void mExportClick();
    void mImportClick();
    // The export password window when exports may carry a password, then the save dialog.
    void exportVehicle(int vehicle, const QString &dialogTitle);
    bool SvDlgExportVehicleCanClose(const QString &path);
    // The import branch of the open dialog; true when the vehicle was imported.
    bool importVehicle(const QString &path);

private:
    void writeExport(const QString &path);
    // The file's content, unsealed through the import password window when it is protected, and
    // how its lines end; false when there is none to read.
    bool importContent(const QString &path, QByteArray &content, LineEnds &ends);
    // The window the boxes and dialogs belong to: the vehicle list while it is open.
    QWidget *parentWindow() const;

    TformMain &m_main;
    int m_exportVehicle = -1;
    bool m_imported = false;
};
