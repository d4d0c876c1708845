name=Marble Run Builder
code=MRB
colour=#7a4fe0
accent=#cdb8ff
blurb=Build ramps, drop marbles and watch them race!
