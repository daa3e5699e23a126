#pragma once

struct ArchiveModel;
struct ProgramState;
class TempDir;

// Saves the archive and a settings file naming it into the folder, and points the state at
// those settings, so that the main window's first show opens the archive as the last one used.
// False when either file could not be written.
bool prepareLastArchive(const TempDir &dir, ProgramState &state, ArchiveModel &archive);
