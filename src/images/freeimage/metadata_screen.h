// images/freeimage/metadata_screen.h: picture files handed to FreeImage without the EXIF
// blocks its own reader would walk; their tags come from the project's bounded walker.
#pragma once

#include <string>

#include "peru/gui/format/jpg/exif_tags.h"
#include "peru/gui/format/jpg/jpeg_segments.h"

struct FIBITMAP;

namespace freeimage {

/// Loads the file at `path` (UTF-8) as FreeImage format `format` with FreeImage's load
/// `flags`. FreeImage 3.18's EXIF reader follows entry counts and offsets from the
/// file past the block it is given (a first IFD that claims 62,216 entries in a
/// 252-byte segment crashes it, also header-only loads), and its JPEG, WebP, PSD and
/// JPEG XR readers hand it every EXIF block they meet. Of JPEG and WebP files FreeImage
/// reads a copy in memory whose EXIF blocks are cut out or renamed; their tags go to
/// `tags` (a JPEG's as `readJpegHeader` reads them, a WebP's from its first block).
/// PSD (whose reader also writes past its rows on damaged depths and run lengths) and
/// JPEG XR are refused, and so are a JPEG whose bytes cannot hold the picture its
/// frame declares (`canHoldPicture`: libjpeg allocates for a progressive picture's
/// every block before it reads a byte of data) and an MNG or JNG file with a chunk
/// longer than the bytes it holds (FreeImage allocates the declared length). Other
/// formats load from the file as they are, `tags` untouched. Null when FreeImage makes
/// no bitmap, the file cannot be read or is refused. Any thread.
FIBITMAP* loadScreened(int format, const std::string& path, int flags,
                       peru::gui::format::jpg::SExifTags& tags);

/// The header of the JPEG at `path` (UTF-8) up to its first scan (`readJpegHeader`),
/// read without a decoder, and the file's size; false when the file cannot be read.
/// The tags are those `loadScreened` gives. Any thread.
bool readJpegFileHeader(const std::string& path, peru::gui::format::jpg::SJpegHeader& header,
                        uint64_t& fileSize);

}  // namespace freeimage
