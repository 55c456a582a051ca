// Placeholder bodies, replaced piece by piece by the real implementation.
#include <transfer/transfer.h>

// Answers the tag interface with fixed values and keeps no state: the arguments are not looked at,
// no file is opened, and nothing passed to a setter can be read back. Loading returns 0 for
// whatever path it gets, a null one included, and the getters answer the same for whatever handle
// follows. Text and artwork come back as null pointers, numbers and setter results as 0. No order
// of calls is needed, because no call changes what another returns.
int loadID3Info(const char *utf8Path) { return 0; }
// Loading allocates nothing, so there is nothing to release; a repeated call or an unknown handle
// has no effect.
void freeID3Info(int handle) {  }
// The result is null, not an empty string, so a caller has to test it before measuring or copying
// it.
const char * gettitle(int handle) { return nullptr; }
const char * getalbum(int handle) { return nullptr; }
const char * getartist(int handle) { return nullptr; }
const char * getgenre(int handle) { return nullptr; }
const char * getalbumartist(int handle) { return nullptr; }
const char * getgrouping(int handle) { return nullptr; }
const char * getcomposer(int handle) { return nullptr; }
const char * getcomments(int handle) { return nullptr; }
const char * getsortName(int handle) { return nullptr; }
const char * getsortArtist(int handle) { return nullptr; }
const char * getsortAlbum(int handle) { return nullptr; }
const char * getsortAlbumArtist(int handle) { return nullptr; }
const char * getsortComposer(int handle) { return nullptr; }
const char * getlyrics(int handle) { return nullptr; }
const char * getFileKind(int handle) { return nullptr; }
const char * getVideoFormat(int handle) { return nullptr; }
const char * getchannel(int handle) { return nullptr; }
const char * getID3Version(int handle) { return nullptr; }
const char * getencodedwith(int handle) { return nullptr; }
// A caller cannot tell a stored zero from a missing value by this result.
int getyear(int handle) { return 0; }
int gettrack_nr(int handle) { return 0; }
int gettracks(int handle) { return 0; }
int getcdnr(int handle) { return 0; }
int getcds(int handle) { return 0; }
int getbpm(int handle) { return 0; }
int getcompilation(int handle) { return 0; }
int getDuration(int handle) { return 0; }
long long getfilesize(int handle) { return 0; }
int getaduio_or_video(int handle) { return 0; }
int getAudioBitRate(int handle) { return 0; }
int getSampleRate(int handle) { return 0; }
int getVideoBitRate(int handle) { return 0; }
int getFrameWith(int handle) { return 0; }
int getFrameHight(int handle) { return 0; }
// Null agrees with the width and height of 0 below, so no size suggests a picture.
unsigned char * getartworkbuf(int handle) { return nullptr; }
int getartworkwidth(int handle) { return 0; }
int getartworkheight(int handle) { return 0; }
// The text is dropped: after settitle(0, "x") gettitle(0) still returns null.
int settitle(int handle, const char *utf8) { return 0; }
int setartist(int handle, const char *utf8) { return 0; }
int setalbumartist(int handle, const char *utf8) { return 0; }
int setalbum(int handle, const char *utf8) { return 0; }
int setgrouping(int handle, const char *utf8) { return 0; }
int setcomposer(int handle, const char *utf8) { return 0; }
int setcomments(int handle, const char *utf8) { return 0; }
int setgenre(int handle, const char *utf8) { return 0; }
int setyear(int handle, int value) { return 0; }
int settrack_nr(int handle, int value) { return 0; }
int settracks(int handle, int value) { return 0; }
int setcdnr(int handle, int value) { return 0; }
int setcds(int handle, int value) { return 0; }
int setbpm(int handle, int value) { return 0; }
int setcompilation(int handle, bool value) { return 0; }
int setsortName(int handle, const char *utf8) { return 0; }
int setsortArtist(int handle, const char *utf8) { return 0; }
int setsortAlbum(int handle, const char *utf8) { return 0; }
int setsortAlbumArtist(int handle, const char *utf8) { return 0; }
int setsortComposer(int handle, const char *utf8) { return 0; }
int setlyrics(int handle, const char *utf8) { return 0; }
