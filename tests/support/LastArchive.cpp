#include "support/LastArchive.h"

#include "archive/ArchiveFile.h"
#include "archive/UserSetup.h"
#include "state/ProgramState.h"
#include "support/TempDir.h"

bool prepareLastArchive(const TempDir &dir, ProgramState &state, ArchiveModel &archive)
{
    UserSetup setup;
    setup.Source_FilePath = dir.path(QStringLiteral("a.vks"));
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    state.backupRecord = BackupRecordFile(dir.path(BackupRecordFileName));
    return ArchiveFile::save(archive, setup.Source_FilePath) == ArchiveFile::SaveResult::Saved &&
           saveUserSetup(state.settingsPath, setup);
}
