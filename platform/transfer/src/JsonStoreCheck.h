#ifndef TRANSFER_JSONSTORECHECK_H
#define TRANSFER_JSONSTORECHECK_H

#include <QByteArrayView>

// A quick look at a JSON store as the library writes it, to tell that it is intact without
// making a document of it: true only when the text is well-formed JSON that passes every
// check the full read makes, and holds nothing whose reading could depend on the parser
// (a key twice, an escape in a key, a surrogate escape, control characters, a BOM, deep
// nesting, a number out of the double range). False means "not certain": the caller then
// reads the store in full, and that read decides.
namespace JsonStoreCheck {

// "Databases/iTunesDB.json": an object with a "tracks" array of objects, each with a
// decimal "id" text in the id range, a whole "size" number in the size range and a
// non-empty "path" text, and a "playlists" array of objects, each with an "id" as above.
bool isIntactITunesDatabase(QByteArrayView json);
// "Media/Catalogue.json": an object with a "files" object whose every value is a whole
// number in the size range.
bool isIntactCatalogue(QByteArrayView json);

} // namespace JsonStoreCheck

#endif
