/*
 * Builds a shapes file in memory: two chunks are filled in a map, then WriteShapesFile lays them
 * out in the order of their places.
 */
#pragma once

#include "shapes/model/CollectionTypeCode.h"
#include "tools/samples/ShapesSample.h"
#include "tools/samples/ShapesSamplePictures.h"

#include <sstream>

// A shapes file of two chunks with `count` of every element, up to 4; the pixel encodings
// alternate.
inline std::string SmallShapesFile(int count)
{
    ChunksByPlace chunks;
    // With count 2 the second place is {0, 1}, with 3 it is {1, 1}. Map nodes stay put, so the
    // first address outlives the second insertion.
    for (ShapesChunk* chunk : {&chunks[{0, 0}], &chunks[{count % 2, 1}]}) {
        for (int i = 0; i < count; ++i) {
            // i is also the scheme, of which there are four.
            const ShapesColorTable* table = chunk->InsertColorTable(MakeSampleColors(i, 1));
            const wxImage picture = DrawDrone(0, 0).Scale(2 + count, 5);
            chunk->InsertBitmap(std::make_unique<ShapesBitmap>(picture, table))
                ->AdaptToCollectionType(COLLECTION_WALLS + i % 3);
            chunk->InsertFrame(chunk->MakeNextFrame());
            ShapesSequence::RowMemory rows;
            chunk->InsertSequence(std::make_unique<ShapesSequence>())
                ->SetFramesPerView(i + count, rows);
        }
    }
    std::ostringstream stream;
    WriteShapesFile(stream, chunks);
    return stream.str();
}
