#pragma once

namespace zintar::display {

/// Reserves the name for a picture that stands in for missing ones. The toolkit reports those as errors instead.
class DefaultTexture {};

} // namespace zintar::display
