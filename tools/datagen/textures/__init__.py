"""Wall, floor and ceiling textures of the maze."""
