#pragma once

#include "common/BigEndianBuffer.h"
#include "shapes/model/DecodeBudget.h"
#include "shapes/model/ShapesElement.h"

#include <wx/string.h>

#include <memory>
#include <span>

class ShapesColorTable;
class wxImage;

// A rectangle of pixels, each the position of a colour in a table. In memory they always lie row
// by row; only loading and saving know the file's three encodings.
class ShapesBitmap : public ShapesElement {
public:
    explicit ShapesBitmap(bool verbose = false) : ShapesElement(verbose) {}
    // Has no pixels if FromImage refuses the picture.
    ShapesBitmap(const wxImage& image, const ShapesColorTable* table) { FromImage(image, table); }

    bool operator==(const ShapesBitmap& other) const;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // True once loaded or converted, even with a width or height of 0.
    bool HasPixels() const { return mPixels != nullptr; }
    std::span<const std::uint8_t> Pixels() const { return {mPixels.get(), PixelCount()}; }

    bool IsCompressed() const { return mBytesPerRow == kCompressed; }
    bool IsColumnOrdered() const { return mColumnOrder; }
    void SetColumnOrdered(bool columnOrder) { mColumnOrder = columnOrder; }
    bool IsTransparent() const { return mTransparent; }
    void SetTransparent(bool transparent) { mTransparent = transparent; }
    // Gives a freshly converted picture the encoding that such a collection uses.
    void AdaptToCollectionType(int type);

    // The bytes that follow the record's header.
    std::int64_t SizeInFile() const;
    std::int64_t RecordSize() const { return kHeaderSize + SizeInFile(); }
    std::int64_t DecodedSize() const;
    BigEndianBuffer& LoadObject(BigEndianBuffer& buffer, std::int64_t offset, DecodeBudget& budget);
    BigEndianBuffer& SaveObject(BigEndianBuffer& buffer) const;
    std::int64_t SizeInPatch() const { return 12 + RecordSize(); }
    void SavePatch(BigEndianBuffer& buffer, int index) const;

    // Takes the picture in the table's nearest colours. One that is too large is refused with a
    // logged error, and the bitmap stays as it was.
    bool FromImage(const wxImage& image, const ShapesColorTable* table);
    // True when the whole file was written.
    [[nodiscard]] bool SaveToBMP(const wxString& path, const ShapesColorTable& table) const;
    [[nodiscard]] bool SaveMaskToBMP(const wxString& path) const;

    void ClipboardCopy(const ShapesColorTable& table) const;
    // True when the clipboard held a picture and the bitmap took it.
    bool ClipboardPaste(const ShapesColorTable& table);

private:
    static constexpr std::int16_t kCompressed = -1;
    static constexpr std::int16_t kBitDepth = 8;
    static constexpr std::uint32_t kHeaderSize = 30;

    std::size_t PixelCount() const { return static_cast<std::size_t>(mWidth) * mHeight; }
    std::uint32_t WordTableSize() const { return 4 * (mColumnOrder ? mWidth : mHeight); }
    bool LoadHeader(BigEndianBuffer& buffer, std::int64_t offset);
    bool LoadRawPixels(BigEndianBuffer& buffer);
    bool LoadCompressedPixels(BigEndianBuffer& buffer);
    bool AllocatePixels();
    void SaveCompressedPixels(BigEndianBuffer& buffer) const;

    std::int16_t mWidth = 0;
    std::int16_t mHeight = 0;
    std::int16_t mBytesPerRow = 0; // kCompressed, or a number that is only carried along
    std::int16_t mBitDepth = kBitDepth;
    bool mColumnOrder = false;
    bool mTransparent = false; // pixel 0 is see-through
    std::unique_ptr<std::uint8_t[]> mPixels;
    std::size_t mRunsSize = 0; // while compressed: how many of the pixels the file stores
};
