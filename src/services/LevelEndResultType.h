// LevelEndResultType: how a level ended, sent by name in "level_end".
#pragma once

enum class LevelEndResultType { LOSE = 0, WIN = 1, DRAW = 2 };

inline const char* LevelEndResultTypeName(LevelEndResultType result) {
    switch (result) {
        case LevelEndResultType::LOSE:
            return "LOSE";
        case LevelEndResultType::WIN:
            return "WIN";
        case LevelEndResultType::DRAW:
            return "DRAW";
    }
    return "LOSE";
}
