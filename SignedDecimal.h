#pragma once
// The three-byte number of the settings: sign, whole part, hundredths.
