"""Sound helpers of the data generators: the instruments and the score reader
that the songs are rendered with, and the sox calls that encode them.

Everything is computed from the sources alone (noise from generators seeded
by name), and sox runs with -R, so every build writes the same files.
"""
