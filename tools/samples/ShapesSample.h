#pragma once

#include "shapes/model/ShapesChunk.h"

#include <iosfwd>
#include <map>

// By collection and version.
using ChunksByPlace = std::map<std::pair<unsigned, unsigned>, ShapesChunk>;

// Makes a shapes file from nothing, which the editor itself cannot.
void WriteShapesFile(std::ostream& stream, const ChunksByPlace& chunks);

// A shapes file with a hovering drone, walls, gauges and a crystal.
void WriteShapesSample(std::ostream& stream);
