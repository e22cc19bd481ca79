#pragma once

namespace engine {

/// How a value travels from one key to the next. Step stays put until the next key is reached.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic, Step };

/// The share of the way that is covered at `share` of the time, which runs from 0 to 1.
float Eased(Ease ease, float share);

} // namespace engine
