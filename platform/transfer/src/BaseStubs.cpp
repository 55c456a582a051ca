// Placeholder bodies, replaced by the real implementation.
#include <transfer/transfer.h>

int _Initialize_IPodBase(const IPodBaseCallbacks_st *) { return 0; }
IIPodMedium *_GetIPodMedium() { return nullptr; }
void _Uninitialize_IPodBase() {}
bool _isiTunesExist() { return false; }
const char *_itunesVersion() { return nullptr; }
const char *_DLLVersion() { return "1.0.0"; }
int isneedconvert(const char *, IIPod *) { return 19; }
int isValidProfile(const void *, IIPod *) { return -1; }
long long fileSize(const char *) { return -1; }
int getArtworkForVideo(const char *, unsigned char **data, int *length, int *, int *)
{
    if (data) *data = nullptr;
    if (length) *length = 0;
    return 0;
}
void freeVideoArtwork(unsigned char *) {}

class TransferTaskEngine {};
TransferTask::TransferTask() : d(nullptr) {}
TransferTask::~TransferTask() {}
int TransferTask::StartTask(tasklist_st *, TransferTaskCallback, void *) { return 0; }
void TransferTask::PauseTask() {}
void TransferTask::RestartTask() {}
void TransferTask::StopTask() {}
bool TransferTask::isRunning() const { return false; }
tasklist_st *TransferTask::tasks() const { return nullptr; }
