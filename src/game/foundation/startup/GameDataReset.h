#pragma once

/// For tools: forgets the ordinary saved keys, the bosses beaten and the tutorial. Secure keys, such as funds, stay.
void ResetGameData();
