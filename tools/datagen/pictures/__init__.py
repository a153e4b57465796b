"""Drawing kit and location pictures of the maze generators."""
