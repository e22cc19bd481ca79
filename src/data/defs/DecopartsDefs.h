#pragma once

/// The list categories of decorations.
namespace DecopartsDefs {

enum class Category { House, Shop, Office, Living, Ride, Leisure, Art, Landmark, All, Animal, Plant };

} // namespace DecopartsDefs
