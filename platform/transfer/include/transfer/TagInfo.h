#ifndef TRANSFER_TAGINFO_H
#define TRANSFER_TAGINFO_H

// Tags of a local file through an int handle (0 = failure). Texts are UTF-8 owned by the
// handle (null = empty) and stay valid until the next call on that handle or freeID3Info;
// artwork pixels belong to the handle too. Setters change the handle; changes are written
// into the file when the same file is opened or read through another handle, and at freeID3Info.
// The first change of a handle is written at once: a file whose tags cannot really be
// rewritten (the save would change no byte of it) fails that setter and keeps its tags.
// Every function may be called from any thread.

#include <transfer/TransferGlobal.h>

TRANSFER_EXPORT int loadID3Info(const char* utf8Path);
TRANSFER_EXPORT void freeID3Info(int handle);

TRANSFER_EXPORT const char* gettitle(int handle);
TRANSFER_EXPORT const char* getalbum(int handle);
TRANSFER_EXPORT const char* getartist(int handle);
TRANSFER_EXPORT const char* getgenre(int handle);
TRANSFER_EXPORT const char* getalbumartist(int handle);
TRANSFER_EXPORT const char* getgrouping(int handle);
TRANSFER_EXPORT const char* getcomposer(int handle);
TRANSFER_EXPORT const char* getcomments(int handle);
TRANSFER_EXPORT const char* getsortName(int handle);
TRANSFER_EXPORT const char* getsortArtist(int handle);
TRANSFER_EXPORT const char* getsortAlbum(int handle);
TRANSFER_EXPORT const char* getsortAlbumArtist(int handle);
TRANSFER_EXPORT const char* getsortComposer(int handle);
TRANSFER_EXPORT const char* getlyrics(int handle);
TRANSFER_EXPORT const char* getFileKind(int handle);
TRANSFER_EXPORT const char* getVideoFormat(int handle);
TRANSFER_EXPORT const char* getchannel(int handle);
TRANSFER_EXPORT const char* getID3Version(int handle);
TRANSFER_EXPORT const char* getencodedwith(int handle);

TRANSFER_EXPORT int getyear(int handle);
TRANSFER_EXPORT int gettrack_nr(int handle);
TRANSFER_EXPORT int gettracks(int handle);
TRANSFER_EXPORT int getcdnr(int handle);
TRANSFER_EXPORT int getcds(int handle);
TRANSFER_EXPORT int getbpm(int handle);
TRANSFER_EXPORT int getcompilation(int handle);
TRANSFER_EXPORT int getDuration(int handle); // milliseconds
TRANSFER_EXPORT long long getfilesize(int handle);
TRANSFER_EXPORT int getaduio_or_video(int handle); // 0 audio, 1 video, 2 other
TRANSFER_EXPORT int getAudioBitRate(int handle);   // kbps
TRANSFER_EXPORT int getSampleRate(int handle);     // Hz
TRANSFER_EXPORT int getVideoBitRate(int handle);   // kbps
TRANSFER_EXPORT int getFrameWith(int handle);
TRANSFER_EXPORT int getFrameHight(int handle);

// Embedded artwork as packed RGB888 (width * 3 a multiple of 4), null when none.
TRANSFER_EXPORT unsigned char* getartworkbuf(int handle);
TRANSFER_EXPORT int getartworkwidth(int handle);
TRANSFER_EXPORT int getartworkheight(int handle);

// Setters return 0 on success.
TRANSFER_EXPORT int settitle(int handle, const char* utf8);
TRANSFER_EXPORT int setartist(int handle, const char* utf8);
TRANSFER_EXPORT int setalbumartist(int handle, const char* utf8);
TRANSFER_EXPORT int setalbum(int handle, const char* utf8);
TRANSFER_EXPORT int setgrouping(int handle, const char* utf8);
TRANSFER_EXPORT int setcomposer(int handle, const char* utf8);
TRANSFER_EXPORT int setcomments(int handle, const char* utf8);
TRANSFER_EXPORT int setgenre(int handle, const char* utf8);
TRANSFER_EXPORT int setyear(int handle, int value);
TRANSFER_EXPORT int settrack_nr(int handle, int value);
TRANSFER_EXPORT int settracks(int handle, int value);
TRANSFER_EXPORT int setcdnr(int handle, int value);
TRANSFER_EXPORT int setcds(int handle, int value);
TRANSFER_EXPORT int setbpm(int handle, int value);
TRANSFER_EXPORT int setcompilation(int handle, bool value);
TRANSFER_EXPORT int setsortName(int handle, const char* utf8);
TRANSFER_EXPORT int setsortArtist(int handle, const char* utf8);
TRANSFER_EXPORT int setsortAlbum(int handle, const char* utf8);
TRANSFER_EXPORT int setsortAlbumArtist(int handle, const char* utf8);
TRANSFER_EXPORT int setsortComposer(int handle, const char* utf8);
TRANSFER_EXPORT int setlyrics(int handle, const char* utf8);

#endif
