// brm/filesystem/bluray/output_files.cpp: files of the BDMV tree and their names in the
// created lists.
#include "brm/filesystem/bluray/output_files.h"

#include "brm/structs/i_bluray_struct.h"
#include "peru/i_array.h"
#include "peru/i_memory_block.h"
#include "peru/i_system.h"
#include "peru/memory_io_stream.h"
#include "peru/system.h"
#include "peru/uri_to_path.h"
#include "peru/win32/disk_io_stream.h"

namespace brm::filesystem::bluray {

namespace {

// Puts files below the output folder and records their relative names for the caller. Both the
// copying and the writing function build the target with `outputFileURI` and call `addCreated`
// last, so a file whose copy or write throws is not listed. `writeStructureFile` joins the two,
// writing the main file and then copying it to the backup folder.
constexpr int32_t kShareExclusive = 0;
constexpr int32_t kCreateOrEmpty = 2;
constexpr int32_t kAccessWrite = 2;

}  // namespace

peru::P<peru::IURI> outputFileURI(const peru::IURI* outputFolder, const peru::String& relative) {
    // Folders given as "/out" and "/out/" lead to the same target.
    peru::String folder = peru::uriToPathViaSystem(outputFolder, 0);
    if (!folder->endsWith("/"))
        folder += "/";
    return peru::pathToURIViaSystem(folder + relative);
}

void addCreated(peru::IArray* created, const peru::String& relative) {
    if (created)
        created->add(peru::pathToURIViaSystem(relative).get());
}

void copyIntoOutput(const peru::IURI* source, const peru::IURI* outputFolder,
                    const peru::String& relative, peru::IArray* createdFiles) {
    peru::getSystem()->copyFile(source, outputFileURI(outputFolder, relative).get(), true);
    addCreated(createdFiles, relative);
}

void writeOutputFile(const void* data, int32_t size, const peru::IURI* outputFolder,
                     const peru::String& relative, peru::IArray* createdFiles) {
    peru::P<peru::IURI> target = outputFileURI(outputFolder, relative);
    peru::getSystem()->deleteFile(target.get());
    peru::P<peru::win32::CDiskIOStream> file = peru::newObject<peru::win32::CDiskIOStream>(
        target.get(), kShareExclusive, kCreateOrEmpty, kAccessWrite, false);
    file->write(data, size);
    // The file is open without sharing, so it is closed here, before a caller such as
    // `writeStructureFile` copies it.
    file->close();
    addCreated(createdFiles, relative);
}

void writeStructureFile(const brm::structs::IBlurayStruct& root, const peru::IURI* outputFolder,
                        const peru::String& name, peru::IArray* createdFiles) {
    peru::P<peru::CMemoryIOStream> bytes = peru::newObject<peru::CMemoryIOStream>();
    // If the structure cannot be serialised, the error comes before an existing file has been
    // deleted.
    root.writeBinary(bytes);
    peru::P<peru::IMemoryBlock> block = bytes->getMemoryBlock();
    const peru::String relative = "BDMV/" + name;
    writeOutputFile(block->getData(), block->getSize(), outputFolder, relative, createdFiles);
    // The backup is taken from the file just written, not serialised a second time.
    copyIntoOutput(outputFileURI(outputFolder, relative).get(), outputFolder, "BDMV/BACKUP/" + name,
                   createdFiles);
}

}  // namespace brm::filesystem::bluray
