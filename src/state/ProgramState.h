#pragma once

#include "accessories/DiaryFile.h"
#include "accessories/NotepadFile.h"
#include "accessories/TimerClock.h"
#include "archive/ArchiveModel.h"
#include "archive/BackupRecord.h"
#include "archive/UserSetup.h"
#include "localisation/MessageTable.h"
#include "platform/Autostart.h"
#include "statistics/ExtractInterval.h"

// Everything the windows share: the open archive, the settings in force, the exchange between
// a window and the dialog it shows, and the texts of the language in force. The program owns
// one; a test builds its own.
struct ProgramState {
    ArchiveModel model;
    UserSetup settings; // Jazyk, Styl, the graph options and the other settings
    int ActualKM_Spotreba = 3000;
    DialogExchange exchange;
    bool ZuMaster = false; // the hidden diagnostic mode, switched in the About window
    MessageTable messages;
    // The file last chosen in the main window's open dialog.
    QString OpenDialogFileName;
    QString settingsPath = userSetupPath();
    BackupRecordFile backupRecord;
    QString diaryPath = diaryFilePath();
    QString autostartPath = Autostart::entryPath();
    QString notepadPath = notepadFilePath();
    // The alarm the timer clock window arms and the main window's clock counts down and raises,
    // also while the window is closed.
    TimerClockState timerClock;
    // The time interval that the statistics window's extracts are limited to.
    ExtractInterval interval;
};
