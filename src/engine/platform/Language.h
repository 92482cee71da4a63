#pragma once

namespace mirel {

/// The number of the first of the user's preferred languages that the engine knows, else English: 0 English,
/// 1 Chinese, 2 French, 3 Italian, 4 German, 5 Spanish, 6 Dutch, 7 Russian, 8 Korean, 9 Japanese, 10 Hungarian,
/// 11 Portuguese, 12 Arabic.
int deviceLanguage();

} // namespace mirel
