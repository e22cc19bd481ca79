#pragma once

namespace App::Env {

/// The store that a build, or a product of the currency shop, belongs to.
enum class PlatformType { Non, iOS, Android, PC, AU };

} // namespace App::Env
