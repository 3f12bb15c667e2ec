#pragma once

namespace orbicle {

/// The exact class of a map object. Operations that must treat only plain markers or plain
/// arcs (not their subclasses) compare this rather than testing with dynamic_cast.
enum class ObjectKind { Text, Marker, Arc };

} // namespace orbicle
