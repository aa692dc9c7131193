#pragma once

// What a collection version is for, as its definition stores it.
enum CollectionTypeCode {
    COLLECTION_UNUSED,
    COLLECTION_WALLS,
    COLLECTION_OBJECTS,
    COLLECTION_INTERFACE,
    COLLECTION_SCENERY,
};
