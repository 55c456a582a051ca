#ifndef TRANSFER_MP4AUDIOFACTS_H
#define TRANSFER_MP4AUDIOFACTS_H

struct StreamFacts;

// The stream facts of the commonest MP4 file, one AAC-LC audio track and nothing else, read
// from the few header boxes that hold them (the movie header's length, the track's handler,
// the decoder configuration's bit rate, sample rate and channels), the same fields FFmpeg's
// demuxer reports them from. Any other file (video, several tracks, another codec,
// fragments, damaged or cut boxes) is refused, and its facts are left to FFmpeg.
//
// Reads the file open at fd with pread, every box bounded by its parent and by the file,
// and at most a fixed number of boxes.
namespace Mp4AudioFacts {

bool read(int fd, StreamFacts* out);

} // namespace Mp4AudioFacts

#endif
